/*
 * Runs the entry form for one standard bank description, registered as "frmOmschrijvingBank", on
 * the shared table form with frmOmschrijvingBankOvz as its overview and OmschrijvingId as its key.
 * Its one field is read and written through Bankomschrijvingen. Both the check after saving and
 * the search in the overview use Bankomschrijvingen::Waarde, so they compare the text in its
 * stored form.
 */
#include "settings/frmOmschrijvingBank.h"

#include "settings/Bankomschrijvingen.h"

#include "core/Teksten.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"

#include <QGridLayout>
#include <QLabel>

namespace {
const bool geregistreerd =
    Vensters::Registreren(QStringLiteral("frmOmschrijvingBank"), [] { return new frmOmschrijvingBank; });
}  // namespace

frmOmschrijvingBank::frmOmschrijvingBank()
    : Tabelformulier({QStringLiteral("frmOmschrijvingBank"), QStringLiteral("frmOmschrijvingBankOvz"),
                      QStringLiteral("OmschrijvingId")}),
      txtOmschrijving(new Tekstvak(QStringLiteral("txtOmschrijving"), this)),
      Label1(Label_Maken(QStringLiteral("Label1")))
{
    Label2->setText(QStringLiteral("Omschrijving"));
    // The column holds 255 characters.
    txtOmschrijving->setMaxLength(255);
    connect(txtOmschrijving, &Tekstvak::Change, this, [this] { Wijziging(); });
    // Enter on the only field saves and closes at once.
    Bij_Enter(txtOmschrijving, [this] { Opslaan_En_Sluiten(); });
    auto* velden = new QGridLayout;
    velden->addWidget(Label1, 0, 0);
    velden->addWidget(txtOmschrijving, 0, 1, 1, 2);
    Indelen(velden);
}

QList<frmOmschrijvingBank::Rijveld> frmOmschrijvingBank::Rijvelden() const
{
    return {{txtOmschrijving, Teksten::Tekst_Omschrijving}};
}

std::optional<QStringList> frmOmschrijvingBank::Rij_Lezen(int id) const
{
    const std::optional<QString> tekst = Bankomschrijvingen::Lezen(id);
    if (!tekst)
        return std::nullopt;
    return QStringList{*tekst};
}

QStringList frmOmschrijvingBank::Als_Opgeslagen(const QStringList& invoer) const
{
    // Bankomschrijvingen::Waarde gives the text as it would be stored.
    return {Bankomschrijvingen::Waarde(invoer.value(0))};
}

void frmOmschrijvingBank::Legen()
{
    txtOmschrijving->clear();
}

void frmOmschrijvingBank::Na_Vullen()
{
    txtOmschrijving->setFocus();
    Label1->setText(Teksten::Tekst_Omschrijving);
}

void frmOmschrijvingBank::Nieuw_Legen()
{
    // Same as Legen, then the focus is put back for the next description.
    Legen();
    txtOmschrijving->setFocus();
}

QString frmOmschrijvingBank::Vraag_Naam() const
{
    return txtOmschrijving->text();
}

bool frmOmschrijvingBank::Controleer_Velden()
{
    // A text of blanks only counts as empty.
    if (txtOmschrijving->text().trimmed().isEmpty()) {
        melden(Teksten::Tekst_Omschrijving + Teksten::Tekst_Moet_Worden_Ingevuld, txtOmschrijving);
        return false;
    }
    return true;
}

bool frmOmschrijvingBank::Schrijven()
{
    const QString omschrijving = txtOmschrijving->text();
    // Toevoegen_Of_Wijzigen chooses between adding and changing; the message is for a description
    // that no longer exists. The method returns true in every case.
    Toevoegen_Of_Wijzigen([&] { return Bankomschrijvingen::Toevoegen(omschrijving); },
                          [&](int id) { return Bankomschrijvingen::Wijzigen(id, omschrijving); },
                          QStringLiteral("De omschrijving is niet meer aanwezig."));
    return true;
}

QPair<QString, QVariant> frmOmschrijvingBank::Zoeken_Na_Opslaan() const
{
    // The overview is searched by the stored form of the text, so the saved row can be found.
    return {QStringLiteral("Omschrijving"), QVariant(Bankomschrijvingen::Waarde(txtOmschrijving->text()))};
}
