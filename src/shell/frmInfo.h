// The about window: the program title and version, the current
// administration, the maker's lines and a button for the system information.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo();

    QLabel* lblVersie;
    QLabel* lblKlantnaam;
    QLabel* lblNaam;
    QPushButton* Command1;
    QPushButton* Command2;

    // Starts the machine's system information tool, or tells that there is
    // none. The tool is one fixed program (see Systeeminfo_Pad); no path is
    // ever taken from a setting.
    void StartSysInfo();

    // The tool StartSysInfo starts. The program knows one; tests point it
    // elsewhere.
    static QString Systeeminfo_Pad();
    static void Systeeminfo_Pad_Zetten(const QString& pad);
};
