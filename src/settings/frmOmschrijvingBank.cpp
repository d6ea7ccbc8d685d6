#include "settings/frmOmschrijvingBank.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"

#include <QGridLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const bool geregistreerd =
    Vensters::Registreren(QStringLiteral("frmOmschrijvingBank"), [] { return new frmOmschrijvingBank; });
}  // namespace

frmOmschrijvingBank::frmOmschrijvingBank()
    : Tabelformulier({QStringLiteral("frmOmschrijvingBank"), QStringLiteral("frmOmschrijvingBankOvz"),
                      QStringLiteral("tblOmschrijving"), QStringLiteral("OmschrijvingId"),
                      &Init::Rij_OmschrijvingBank}),
      txtOmschrijving(new Tekstvak(QStringLiteral("txtOmschrijving"), this)),
      Label1(new QLabel(this))
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setText(QStringLiteral("Omschrijving"));
    // The column holds 255 characters.
    txtOmschrijving->setMaxLength(255);
    connect(txtOmschrijving, &Tekstvak::Change, this, [this] { Wijziging(); });
    Bij_Enter(txtOmschrijving, [this] { Opslaan_En_Sluiten(); });
    auto* velden = new QGridLayout;
    velden->addWidget(Label1, 0, 0);
    velden->addWidget(txtOmschrijving, 0, 1, 1, 2);
    Indelen(velden);
}

QString frmOmschrijvingBank::waarde() const
{
    return txtOmschrijving->text().toUpper().trimmed();
}

bool frmOmschrijvingBank::Lezen(int id)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT OmschrijvingId, Omschrijving FROM tblOmschrijving WHERE Klantnr = ? AND "
                       "OmschrijvingId = ?"),
        {Init::Klantnr, id});
    if (!query.next())
        return false;
    id_ = query.value(0).toString();
    txtOmschrijving->setText(query.value(1).isNull() ? QString() : query.value(1).toString());
    return true;
}

void frmOmschrijvingBank::Legen()
{
    id_.clear();
    txtOmschrijving->clear();
}

void frmOmschrijvingBank::Na_Vullen()
{
    txtOmschrijving->setFocus();
    Label1->setText(Teksten::Tekst_Omschrijving);
}

void frmOmschrijvingBank::Nieuw_Legen()
{
    Legen();
    txtOmschrijving->setFocus();
}

QString frmOmschrijvingBank::Vraag_Naam() const
{
    return txtOmschrijving->text();
}

bool frmOmschrijvingBank::Controleer_Velden()
{
    if (txtOmschrijving->text().trimmed().isEmpty()) {
        melden(Teksten::Tekst_Omschrijving + Teksten::Tekst_Moet_Worden_Ingevuld, txtOmschrijving);
        return false;
    }
    return true;
}

bool frmOmschrijvingBank::Schrijven()
{
    const Database& db = Init::Database_Administratie;
    if (Bestaand_Record()) {
        const QSqlQuery query = db.uitvoeren(
            QStringLiteral("UPDATE tblOmschrijving SET Omschrijving = ? WHERE Klantnr = ? AND OmschrijvingId = ?"),
            {waarde(), Init::Klantnr, id_.toInt()});
        if (query.numRowsAffected() == 0)
            throw DatabaseFout(QStringLiteral("De omschrijving is niet meer aanwezig."));
        return true;
    }
    db.uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
                 {waarde(), Init::Klantnr});
    return true;
}

QPair<QString, QVariant> frmOmschrijvingBank::Zoeken_Na_Opslaan() const
{
    return {QStringLiteral("Omschrijving"), QVariant(waarde())};
}
