// The export dialog: the user chooses the period of one journal's export
// and starts the run. The menu command loads it, sets txtSysteem (the
// journal's name), txtDagboektype (its letter, "A" for the audit file) and
// txtPeriode (the period kind "1", "2" or "3") and shows it.
//
// Every activation fills the period list and proposes the period before
// today's again; typing in the period box completes the first matching
// entry. During an upload the bars show the progress and the button is
// disabled, so a second run cannot start meanwhile; closing the window
// during a run stops it as Afbreken does, and the window closes once the
// run has ended.
#pragma once

#include "platform/Formulier.h"

#include <array>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Keuzelijst;
class Tekstvak;

class frmExport : public Formulier {
    Q_OBJECT
public:
    frmExport();

    QGroupBox* Frame2;
    std::array<QLabel*, 2> lblfields;
    Keuzelijst* cboPeriode;
    Tekstvak* txtJaar;
    QPushButton* Command1;
    // Stops the transfer under way; shown while a run lasts.
    QPushButton* cmdAfbreken;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;
    QLabel* Label1;

    void Vullen_Periode(const QString& lijstnaam);
    bool Controleer_Velden();
    bool Controleer_Periode();
    void Command1_Click();

    // The progress of a transfer: the percentage, the activity bar that
    // steps by 10 and restarts after 100, and the rate; the window is
    // repainted and takes input meanwhile. 100 (the server has the file)
    // says that the files were put ready, a failure clears that again.
    // False once the user has asked to stop.
    bool Voortgang(int procent, qint64 bytesPerSeconde);

protected:
    void Activeren() override;

private:
    void cboPeriode_Change();
    void cboPeriode_Click();
    void Aanvullen(bool wijziging);

    int laatsteToets_ = 0;
    bool afbreken_ = false;
};
