/*
 * Entry form for one debtor, creditor or administration, built on Tabelformulier, whose flow calls
 * these overrides to fill, check, write and close. The role is read from txtRol on each call, so
 * the fields counted, the database used and the Relaties calls all follow what the opener handed
 * over. Checks run number first, then bank account, and Schrijven parses the number again instead
 * of trusting the text. Administrations are written through Administraties, and debtors and
 * creditors through Relaties. Closing may then make the shown administration current.
 */
#include "relations/frmRelatie.h"

#include "relations/Administraties.h"
#include "relations/Relaties.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Tabeloverzicht.h"

#include <QGridLayout>
#include <QLabel>

#include <optional>

namespace {
// Registers a factory under the name frmRelatie at static initialization, so openers can load the
// form by that name.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmRelatie"), [] { return new frmRelatie; });

}  // namespace

frmRelatie::frmRelatie()
    : Tabelformulier({QStringLiteral("frmRelatie"), QStringLiteral("frmRelatieOvz"), QStringLiteral("RelatieId")}),
      txtNummer(new Tekstvak(QStringLiteral("txtNummer"), this)),
      txtNaam(new Tekstvak(QStringLiteral("txtNaam"), this)),
      txtBankrekeningnr(new Tekstvak(QStringLiteral("txtBankrekeningnr"), this)),
      lblBankrekeningnr(new QLabel(QStringLiteral("&Bank-/Gironummer"), this)),
      lblWaarde(Label_Maken(QStringLiteral("lblWaarde"))),
      Label1(Label_Maken(QStringLiteral("Label1")))
{
    lblBankrekeningnr->setObjectName(QStringLiteral("lblBankrekeningnr"));
    Label2->setText(Teksten::Tekst_Nummer_En_Naam);
    lblWaarde->setText(Teksten::Tekst_Nummer);
    Label1->setText(Teksten::Tekst_Naam);
    lblBankrekeningnr->setBuddy(txtBankrekeningnr);
    QFont kop = font();
    kop.setBold(true);
    lblKop->setFont(kop);
    txtNaam->setMaxLength(255);
    // The bank row starts hidden. Na_Vullen shows it once the role turns out to be a creditor.
    txtBankrekeningnr->setHidden(true);
    lblBankrekeningnr->setHidden(true);

    for (Tekstvak* vak : {txtNummer, txtNaam, txtBankrekeningnr})
        connect(vak, &Tekstvak::Change, this, [this] { Wijziging(); });
    // KeyAscii is passed by reference, so the handler replaces the typed key with whatever
    // Utility::Alleen_Cijfers returns for it.
    const auto cijfers = [](int& KeyAscii) { KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii)); };
    connect(txtNummer, &Tekstvak::KeyPress, this, cijfers);
    // Banks give their customers an IBAN: its letters and the blanks
    // between its groups may be typed too.
    connect(txtBankrekeningnr, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
        const QChar c(KeyAscii);
        // Only ASCII letters and the blank pass untouched. An accented letter goes through the
        // digit filter like any other key.
        if (c == QLatin1Char(' ') || (c.unicode() < 128 && c.isLetter()))
            return;
        KeyAscii = Utility::Alleen_Cijfers(static_cast<short>(KeyAscii));
    });
    // Enter in the number field moves on only when the number passes its check, so an invalid or
    // duplicate number is reported before the name is typed.
    Bij_Enter(txtNummer, [this] {
        if (Controleer_Nummer())
            txtNaam->setFocus();
    });
    Bij_Enter(txtNaam, [this] {
        // Without the bank row, Enter in the name field saves and closes at once.
        if (bankZichtbaar())
            txtBankrekeningnr->setFocus();
        else
            Opslaan_En_Sluiten();
    });
    Bij_Enter(txtBankrekeningnr, [this] { Opslaan_En_Sluiten(); });

    auto* velden = new QGridLayout;
    velden->addWidget(lblWaarde, 0, 0);
    velden->addWidget(txtNummer, 0, 1);
    velden->addWidget(Label1, 1, 0);
    velden->addWidget(txtNaam, 1, 1);
    velden->addWidget(lblBankrekeningnr, 2, 0);
    velden->addWidget(txtBankrekeningnr, 2, 1);
    Indelen(velden);
    velden->setColumnStretch(1, 1);
    velden->setColumnStretch(2, 0);
    resize(480, 200);
}

int frmRelatie::rol() const
{
    // Read from txtRol on every call, so it always matches what the opener set. It is -1 when that
    // text is not "0", "1" or "3".
    return Relaties::Rol_Van_Tekst(Veld("txtRol"));
}

bool frmRelatie::bankZichtbaar() const
{
    return rol() == Relaties::Rol_Crediteur;
}

const Database& frmRelatie::Db() const
{
    return Relaties::Database_Van_Rol(rol());
}

QString frmRelatie::Foutkop(Fout fout) const
{
    return fout == Fout::Opslaan ? QStringLiteral("De relatie kan niet worden opgeslagen.")
                                 : Tabelformulier::Foutkop(fout);
}

// ---- filling ----------------------------------------------------------------

QList<frmRelatie::Rijveld> frmRelatie::Rijvelden() const
{
    QList<Rijveld> velden{{txtNummer, Teksten::Tekst_Nummer}, {txtNaam, Teksten::Tekst_Naam}};
    if (bankZichtbaar())
        velden.append({txtBankrekeningnr, lblBankrekeningnr->text().remove(QLatin1Char('&'))});
    return velden;
}

std::optional<QStringList> frmRelatie::Rij_Lezen(int id) const
{
    const std::optional<Relaties::Weergave> rij = Relaties::Lezen(rol(), id);
    if (!rij)
        return std::nullopt;
    QStringList waarden{rij->nummer, rij->naam};
    // Same length and order as Rijvelden: two values, or three for a creditor.
    if (bankZichtbaar())
        waarden << rij->bank;
    return waarden;
}

QStringList frmRelatie::Als_Opgeslagen(const QStringList& invoer) const
{
    // value() turns missing entries into empty strings, so a two-field list still fills a
    // Weergave.
    const Relaties::Weergave w =
        Relaties::Als_Opgeslagen(rol(), {invoer.value(0), invoer.value(1), invoer.value(2)});
    QStringList waarden{w.nummer, w.naam};
    if (bankZichtbaar())
        waarden << w.bank;
    return waarden;
}

QString frmRelatie::Onderwerp() const
{
    return QStringLiteral("De relatie ") + txtNaam->text();
}

void frmRelatie::Legen()
{
    // A number the opener put in stays.
    txtNaam->clear();
    txtBankrekeningnr->clear();
}

void frmRelatie::Na_Vullen()
{
    txtBankrekeningnr->setHidden(!bankZichtbaar());
    lblBankrekeningnr->setHidden(!bankZichtbaar());
    txtNummer->setFocus();
}

void frmRelatie::Nieuw_Legen()
{
    // Unlike Legen, a new blank row also drops the number.
    txtNummer->clear();
    txtNaam->clear();
    txtBankrekeningnr->clear();
    txtNummer->setFocus();
}

// ---- checks -------------------------------------------------------------------

bool frmRelatie::Controleer_Invoer()
{
    return Controleer_Nummer() && Controleer_Bankrekeningnr();
}

bool frmRelatie::Controleer_Nummer()
{
    Relaties::Nummercontrole uitkomst;
    try {
        // id_ is "" for a new row and toInt makes that 0, but Bestaand_Record is false then, so
        // the stored-number lookup is skipped.
        uitkomst = Relaties::Controleer_Nummer(rol(), txtNummer->text(), Bestaand_Record(), id_.toInt());
    } catch (const DatabaseFout& fout) {
        // A failed check keeps focus on the number and blocks the save.
        databasefout(QStringLiteral("Het nummer kan niet worden gecontroleerd."), fout);
        txtNummer->setFocus();
        return false;
    }
    switch (uitkomst) {
    case Relaties::Nummercontrole::Goed:
        return true;
    case Relaties::Nummercontrole::Leeg:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Moet_Worden_Ingevuld, txtNummer);
        return false;
    case Relaties::Nummercontrole::Onjuist:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Onjuist, txtNummer);
        return false;
    case Relaties::Nummercontrole::Aanwezig:
        melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Reeds_Aanwezig, txtNummer);
        return false;
    }
    // Reached only for a value outside the enum, and treated as a failure.
    return false;
}

bool frmRelatie::Controleer_Bankrekeningnr()
{
    if (!bankZichtbaar())
        return true;
    // A typed IBAN is kept as the number its statement lines carry.
    const std::optional<QString> rekening = Bank::Getypte_Rekening(txtBankrekeningnr->text());
    if (!rekening) {
        melden(QStringLiteral("IBAN is onjuist!\r\nEen Nederlands IBAN bestaat uit NL, 2 controlecijfers, 4 letters "
                              "van de bank en 10 cijfers, en de controlecijfers moeten kloppen."),
               txtBankrekeningnr);
        return false;
    }
    // A valid IBAN is replaced in the field by the account that Getypte_Rekening found, so the
    // eleven test is skipped and Schrijven later reads a plain number.
    if (Bank::Is_IBAN(txtBankrekeningnr->text())) {
        txtBankrekeningnr->setText(*rekening);
        return true;
    }
    switch (Relaties::Controleer_Bankrekeningnr(txtBankrekeningnr->text())) {
    case Relaties::Bankcontrole::Goed:
        return true;
    case Relaties::Bankcontrole::Leeg:
        // A single zero means no account.
        if (txtBankrekeningnr->text().trimmed() == QLatin1String("0"))
            txtBankrekeningnr->clear();
        return true;
    case Relaties::Bankcontrole::Onjuist:
        melden(Teksten::Tekst_Bankrekeningnummer + Teksten::Tekst_Is_Onjuist, txtBankrekeningnr);
        return false;
    case Relaties::Bankcontrole::Elfproef:
        melden(Teksten::Tekst_Bankrekeningnummer + Teksten::Tekst_Is_Onjuist +
                   QStringLiteral("\r\nHet voldoet niet aan de 11-proef."),
               txtBankrekeningnr);
        return false;
    }
    return false;
}

// ---- saving ---------------------------------------------------------------------

bool frmRelatie::Schrijven()
{
    const int r = rol();
    // The number is parsed again here. A role of -1 or an unreadable number writes nothing and
    // returns false to the base form.
    const std::optional<int> nummer = Relaties::Nummer_Van_Tekst(r, txtNummer->text());
    if (r < 0 || !nummer)
        return false;
    const QString naam = txtNaam->text();
    if (r == Relaties::Rol_Administratie) {
        if (Bestaand_Record())
            return Administraties::Wijzigen_Administratie(id_.toInt(), *nummer, naam);
        const qint64 nieuw = Administraties::Aanmaken_Administratie(*nummer, naam);
        // Toegevoegd is called even when creation was refused, and then receives 0.
        Toegevoegd(nieuw);
        return nieuw != 0;
    }
    Relaties::Gegevens gegevens;
    gegevens.rol = r;
    gegevens.nummer = *nummer;
    gegevens.naam = naam;
    gegevens.metBank = bankZichtbaar();
    const QString bank = txtBankrekeningnr->text().trimmed();
    // A blank field leaves bank empty. Because metBank is still set, Wijzigen then clears a stored
    // account, and Toevoegen leaves the column out.
    if (gegevens.metBank && !bank.isEmpty())
        gegevens.bank = bank.toLongLong();
    if (!Bestaand_Record()) {
        Toegevoegd(Relaties::Toevoegen(gegevens));
    } else if (!Relaties::Wijzigen(id_.toInt(), gegevens)) {
        Melding::Toon(QStringLiteral("De relatie ") + naam +
                          QStringLiteral(" is niet meer aanwezig. Er is niets opgeslagen."),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    return true;
}

QPair<QString, QVariant> frmRelatie::Zoeken_Na_Opslaan() const
{
    // The column and value the overview uses to find the saved row. It is 0 when the text does not
    // parse.
    return {QStringLiteral("Nummer"), QVariant(Relaties::Nummer_Van_Tekst(rol(), txtNummer->text()).value_or(0))};
}

std::optional<Zoekvraag> frmRelatie::Vraag_Na_Opslaan(const Tabeloverzicht& overzicht) const
{
    return txtSql.leeg() ? Zoekvraag{} : overzicht.Sql_Overzicht();
}

QString frmRelatie::Vraag_Naam() const
{
    return txtNaam->text();
}

Melding::Antwoord frmRelatie::Vraag_Opslaan()
{
    return Melding::Toon(QStringLiteral("De relatie ") + txtNaam->text() +
                             QStringLiteral(" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                         Melding::Stijl::Vraag, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this);
}

// ---- closing ------------------------------------------------------------------------

bool frmRelatie::Mag_Sluiten()
{
    // Saved on leaving: the form closes without activating.
    if (gesloten_ || (Gewijzigd() && !nietVragen_))
        return Tabelformulier::Mag_Sluiten();

    // Starts true, so if the lookup never assigns a result, the form takes the normal closing
    // path.
    bool aanwezig = true;
    Algemeen::Stap([&] { aanwezig = Relatie::Administratie_Aanwezig(); }, this);
    if (aanwezig) {
        // Closed before the activation: it closes every window, this one
        // among them.
        gesloten_ = true;
        // The number is taken from the field, not from the stored row.
        if (Administraties::Activeren_Nodig(rol(), txtNummer->text()))
            Activeren_Administratie();
        return true;
    }

    // Without any administration the program cannot go on; other forms
    // still open ask their questions first.
    if (!Programma::Verlaten_Vragen(this, Melding::Stijl::Vraag))
        return false;
    // Once gesloten_ is set, any further Mag_Sluiten call goes straight to the base check.
    gesloten_ = true;
    return true;
}

void frmRelatie::Activeren_Administratie()
{
    // 0 marks an invalid text, and then nothing is activated.
    const int nummer = Administraties::Nummer_Van_Tekst(txtNummer->text());
    if (nummer != 0)
        Administraties::Activeren_Administratie(nummer);
}
