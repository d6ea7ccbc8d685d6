// The entry form of a new administration: a number and a name. Saving
// creates the administration's file from the template and its row in the
// main database.
#pragma once

#include <QDialog>

class QLineEdit;

class frmRelatie : public QDialog {
    Q_OBJECT
public:
    frmRelatie();

    QLineEdit* txtNummer;
    QLineEdit* txtNaam;

    // Checks the fields and creates the administration; false (with a
    // message) when a field is wrong or the creation failed.
    bool Opslaan();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
};
