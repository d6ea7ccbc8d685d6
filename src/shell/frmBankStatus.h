// The progress window of the bank and giro statement imports: lines read,
// lines passed over because they were already there, lines processed.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmBankStatus : public QDialog {
    Q_OBJECT
public:
    frmBankStatus();

    // The rows from top to bottom are lblRegel 0, 2, 1 beside txtAantal
    // 0, 1, 2: read, not processed, processed.
    std::array<QLabel*, 3> lblRegel{};
    std::array<QLineEdit*, 3> txtAantal{};
    QPushButton* cmdOK;

    // A reader's protocol: Tonen before the first line ("Inlezen Rabobank -
    // Mutaties"), Bijwerken after every line, Sluiten at the end. Each finds
    // the open window by its name, so a window that the user closed with OK
    // stays closed and the import goes on without it.
    static void Tonen(const QString& bijschrift);
    static void Bijwerken(qint64 gelezen, qint64 nietVerwerkt);
    static void Sluiten();
};

// While an import writes its lines in one transaction, a line that the user
// saved in another window would join that transaction and be lost with it
// if the import is rolled back. While this lives, the keyboard and the mouse
// reach only the progress window and a modal window (a question or message
// of the import itself), as if the progress window were modal: the user can
// still close it with OK, and the windows behind it are drawn as before.
class Invoer_Alleen_Voortgang : public QObject {
public:
    Invoer_Alleen_Voortgang();
    ~Invoer_Alleen_Voortgang() override;

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;
};
