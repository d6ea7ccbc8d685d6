#include "relations/frmRelatie.h"

#include "relations/Administraties.h"

#include "core/Init.h"
#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmRelatie"), [] { return new frmRelatie; });
}  // namespace

frmRelatie::frmRelatie() : txtNummer(new QLineEdit(this)), txtNaam(new QLineEdit(this))
{
    txtNummer->setObjectName(QStringLiteral("txtNummer"));
    txtNaam->setObjectName(QStringLiteral("txtNaam"));
    txtNummer->setValidator(new QIntValidator(0, Administraties::Hoogste_Nummer, txtNummer));
    txtNaam->setMaxLength(255);

    auto* velden = new QFormLayout;
    velden->addRow(Teksten::Tekst_Nummer, txtNummer);
    velden->addRow(Teksten::Tekst_Naam, txtNaam);
    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* opslaan = knoppen->addButton(QStringLiteral("Opslaan"), QDialogButtonBox::AcceptRole);
    opslaan->setObjectName(QStringLiteral("cmdOpslaan"));
    knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);
    connect(opslaan, &QPushButton::clicked, this, [this] {
        if (Opslaan())
            accept();
    });
    connect(knoppen, &QDialogButtonBox::rejected, this, &frmRelatie::reject);

    auto* indeling = new QVBoxLayout(this);
    indeling->addLayout(velden);
    indeling->addWidget(knoppen);
}

void frmRelatie::showEvent(QShowEvent* event)
{
    setWindowTitle(Vensters::Veld(this, "txtSysteem"));
    txtNaam->setText(Vensters::Veld(this, "txtNaam"));
    QDialog::showEvent(event);
}

bool frmRelatie::Opslaan()
{
    const QString tekst = txtNummer->text().trimmed();
    if (tekst.isEmpty()) {
        Melding::Toon(Teksten::Tekst_Nummer + Teksten::Tekst_Moet_Worden_Ingevuld, Melding::Stijl::Informatie);
        txtNummer->setFocus();
        return false;
    }
    // Number 0 names the template's file: an administration needs 1 or more.
    const int nummer = Administraties::Nummer_Van_Tekst(tekst);
    if (nummer == 0) {
        Melding::Toon(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Onjuist, Melding::Stijl::Informatie);
        txtNummer->setFocus();
        return false;
    }
    if (!Relatie::Naam_Administratie(nummer).isEmpty() ||
        Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"),
                                         {nummer})) {
        Melding::Toon(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Reeds_Aanwezig, Melding::Stijl::Informatie);
        txtNummer->setFocus();
        return false;
    }
    if (txtNaam->text().trimmed().isEmpty()) {
        Melding::Toon(Teksten::Tekst_Naam + Teksten::Tekst_Moet_Worden_Ingevuld, Melding::Stijl::Informatie);
        txtNaam->setFocus();
        return false;
    }
    return Administraties::Aanmaken_Administratie(nummer, txtNaam->text().trimmed());
}

void frmRelatie::reject()
{
    // Without any administration the program cannot go on: leaving this form
    // means leaving the program, after the question.
    if (!Relatie::Administratie_Aanwezig()) {
        const auto antwoord = Melding::Toon(QStringLiteral("Wilt u ") + Init::Programma_Titel + QStringLiteral(" verlaten ?"),
                                            Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this);
        if (antwoord != Melding::Antwoord::Ja)
            return;
        Programma::Beeindigen();
    }
    QDialog::reject();
}
