// The download dialog: one button fetches the import files that clients put
// ready on the FTP server (Export::Bestanden_Downloaden), with the progress
// of each transfer. The button is off while a download runs; Afbreken stops
// the transfer under way, and so does closing the window, which then closes
// once the run has ended.
#pragma once

#include "platform/Formulier.h"

class QLabel;
class QProgressBar;
class QPushButton;

class frmDownload : public Formulier {
    Q_OBJECT
public:
    frmDownload();

    QPushButton* Command1;
    QPushButton* cmdAfbreken;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;

    void Command1_Click();

private:
    bool afbreken_ = false;
};
