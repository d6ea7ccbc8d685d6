/*
 * Serves the relation overview and entry form for debtors, creditors and administrations by
 * building queries and by reading and writing tblRelatie. Each function picks its database from
 * the role: administrations go to the main database, and debtors and creditors go to the current
 * administration's file, filtered on Init::Klantnr. Typed numbers pass through Nummer_Van_Tekst
 * before they are checked, written or compared, so a text with blanks or leading zeros counts as
 * the same number as the stored one. Database errors are not caught here; they reach the form.
 */
#include "relations/Relaties.h"

#include "relations/Administraties.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "data/Bank.h"
#include "data/Import_Relatie.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Relaties {
namespace {

// The columns of tblRelatie: the only names a sort puts into a query.
const char* const kolommen[] = {"RelatieId", "Nummer", "Naam", "Rol", "DatumNieuw", "DatumWijz", "Klantnr",
                                "Bankrekeningnr"};

// True only for a non-empty text made of the ASCII digits 0 to 9. An empty text fails, so callers
// handle blank input first. Signs, blanks and other digits are refused, so "12 3" and "-5" both
// give false.
bool alleenCijfers(const QString& tekst)
{
    if (tekst.isEmpty())
        return false;
    for (const QChar teken : tekst) {
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

// The program's date as yyyy-MM-dd text, the form in which DatumNieuw and DatumWijz are written.
QString vandaag()
{
    return Init::Vandaag().toString(QStringLiteral("yyyy-MM-dd"));
}

}  // namespace

int Rol_Van_Tekst(const QString& tekst)
{
    const QString rol = tekst.trimmed();
    if (rol == QLatin1String("0"))
        return Rol_Debiteur;
    if (rol == QLatin1String("1"))
        return Rol_Crediteur;
    if (rol == QLatin1String("3"))
        return Rol_Administratie;
    // Blanks around the digit are ignored. "2", "03" or an empty text give -1, which
    // Controleer_Nummer reports as Onjuist and Schrijven refuses.
    return -1;
}

const Database& Database_Van_Rol(int rol)
{
    // Any role other than 3, including -1, selects the administration's file.
    return rol == Rol_Administratie ? Init::Database_Centraal : Init::Database_Administratie;
}

// ---- the overview ----------------------------------------------------------

Zoekvraag Overzicht_Zoekvraag(int rol)
{
    if (rol == Rol_Administratie)
        return {QStringLiteral("SELECT * FROM tblRelatie WHERE Rol = 3 ORDER BY Nummer"), {}};
    return {QStringLiteral("SELECT * FROM tblRelatie WHERE Klantnr = ? AND Rol = ? ORDER BY Nummer"),
            {Init::Klantnr, rol}};
}

Zoekvraag Gesorteerd(int rol, const QString& veld, bool oplopend)
{
    // Matching ignores case, but the column name is taken from the list and never from veld, so
    // only these fixed identifiers reach the SQL text. For example, "naam" becomes "Naam".
    QString kolom;
    for (const char* naam : kolommen) {
        if (veld.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0)
            kolom = QLatin1String(naam);
    }
    if (kolom.isEmpty())
        return {};
    const QString richting = oplopend ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // Adding the id as a second key makes the order total, so rows with equal values keep a stable
    // order. For example, veld "Naam" descending gives " ORDER BY Naam DESC, RelatieId DESC".
    const QString volgorde = QStringLiteral(" ORDER BY %1 %2, RelatieId %2").arg(kolom, richting);
    if (rol == Rol_Administratie)
        return {QStringLiteral("SELECT * FROM tblRelatie WHERE Rol = 3") + volgorde, {}};
    return {QStringLiteral("SELECT * FROM tblRelatie WHERE Klantnr = ? AND Rol = ?") + volgorde, {Init::Klantnr, rol}};
}

int Breedte_Naam_Standaard(int rol, int gridBreedte)
{
    // The other columns take 2300 twips for administrations and 4300 otherwise. A grid of 9000
    // gives 4700 for debtors, which is below the floor, so the result is 5000. A grid of 12000
    // gives 9700 for administrations.
    const int rest = gridBreedte - (rol == Rol_Administratie ? 2300 : 4300);
    return rest > 5000 ? rest : 5000;
}

// ---- the checks ------------------------------------------------------------

std::optional<int> Nummer_Van_Tekst(int rol, const QString& tekst)
{
    if (rol == Rol_Administratie) {
        const int nummer = Administraties::Nummer_Van_Tekst(tekst);
        // Administraties returns 0 for an invalid text, and that becomes nullopt here.
        return nummer != 0 ? std::optional<int>(nummer) : std::nullopt;
    }
    const QString getal = tekst.trimmed();
    // Nine digits stay within int, at most 999999999, so toInt cannot overflow. Leading zeros
    // count towards the nine, so "0000000012" is refused.
    if (!alleenCijfers(getal) || getal.size() > 9)
        return std::nullopt;
    return getal.toInt();
}

Nummercontrole Controleer_Nummer(int rol, const QString& tekst, bool bestaand, int relatieId)
{
    // A blank text is reported apart from an invalid one, so the form can say the field must be
    // filled in. A role of -1 fails on the next test, before any database is touched.
    if (tekst.trimmed().isEmpty())
        return Nummercontrole::Leeg;
    const std::optional<int> nummer = Nummer_Van_Tekst(rol, tekst);
    if (!nummer || rol < 0)
        return Nummercontrole::Onjuist;
    const Database& db = Database_Van_Rol(rol);
    if (bestaand) {
        const QVariant opgeslagen =
            db.waarde(QStringLiteral("SELECT Nummer FROM tblRelatie WHERE RelatieId = ?"), {relatieId});
        // Keeping its own number passes; a row that has gone is reported
        // when it is saved.
        if (!opgeslagen.isValid() || opgeslagen.toInt() == *nummer)
            return Nummercontrole::Goed;
    }
    // Debtors and creditors are searched only within the current Klantnr and their own role.
    const bool aanwezig =
        rol == Rol_Administratie
            ? db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"), {*nummer})
            : db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Klantnr = ? AND Rol = ? AND Nummer = ?"),
                          {Init::Klantnr, rol, *nummer});
    return aanwezig ? Nummercontrole::Aanwezig : Nummercontrole::Goed;
}

Bankcontrole Controleer_Bankrekeningnr(const QString& tekst)
{
    const QString rekening = tekst.trimmed();
    // The zero test comes before the digit test, so "0" counts as no account rather than failing
    // the eleven test.
    if (rekening.isEmpty() || rekening == QLatin1String("0"))
        return Bankcontrole::Leeg;
    if (!alleenCijfers(rekening))
        return Bankcontrole::Onjuist;
    return Relatie::Controleer_Elfproef(rekening) ? Bankcontrole::Goed : Bankcontrole::Elfproef;
}

// ---- writing ---------------------------------------------------------------

qint64 Toevoegen(const Gegevens& g)
{
    const Database& db = Init::Database_Administratie;
    // The bank column is written only when metBank is set and a value is present; otherwise it is
    // left out of the insert.
    if (g.metBank && g.bank) {
        return db.invoegen(QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw, Klantnr, "
                                          "Bankrekeningnr) VALUES (?, ?, ?, ?, ?, ?)"),
                           {g.naam, g.nummer, g.rol, vandaag(), Init::Klantnr, *g.bank});
    }
    return db.invoegen(QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw, Klantnr) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {g.naam, g.nummer, g.rol, vandaag(), Init::Klantnr});
}

bool Wijzigen(int relatieId, const Gegevens& g)
{
    const Database& db = Init::Database_Administratie;
    // Checking Klantnr and role first keeps the form from changing a row of another administration
    // or role. The update that follows filters on RelatieId only.
    if (!db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE RelatieId = ? AND Klantnr = ? AND Rol = ?"),
                     {relatieId, Init::Klantnr, g.rol}))
        return false;
    if (g.metBank) {
        db.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ?, Naam = ?, Bankrekeningnr = ?, DatumWijz = ? "
                                    "WHERE RelatieId = ?"),
                     {g.nummer, g.naam, g.bank ? QVariant(*g.bank) : QVariant(QMetaType(QMetaType::Double)), vandaag(),
                      relatieId});
    } else {
        db.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ?, Naam = ?, DatumWijz = ? WHERE RelatieId = ?"),
                     {g.nummer, g.naam, vandaag(), relatieId});
    }
    return true;
}

void Verwijderen(int relatieId)
{
    // Rol <> 3 keeps administration rows out of reach of this delete.
    Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE RelatieId = ? AND Rol <> 3"),
                                           {relatieId});
}

// ---- printing ----------------------------------------------------------------

Rapport::Verzoek Lijst_Verzoek(int rol, const QString& titel)
{
    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.titel = titel;
    verzoek.datum = Init::Vandaag();
    if (rol == Rol_Administratie) {
        verzoek.sjabloon = QStringLiteral("administraties.rpt");
        // ADMINISTRATIE is empty because this list covers every administration.
        verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), QString()}};
        verzoek.selectie = QStringLiteral("{tblRelatie.Rol}=3");
        verzoek.database = &Init::Database_Centraal;
        return verzoek;
    }
    verzoek.sjabloon = rol == Rol_Crediteur ? QStringLiteral("crediteuren.rpt") : QStringLiteral("debiteuren.rpt");
    // The name goes as a value: a quote in it cannot change the formula.
    QString naam;
    Algemeen::Stap([&] { naam = Relatie::Naam_Administratie(Init::Klantnr); });
    verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), naam}};
    // Both values are ints formatted by arg, so the selection holds digits only. For example, role
    // 1 with Klantnr 7 gives "{tblRelatie.Rol}=1 AND {tblRelatie.Klantnr}=7".
    verzoek.selectie = QStringLiteral("{tblRelatie.Rol}=%1 AND {tblRelatie.Klantnr}=%2").arg(rol).arg(Init::Klantnr);
    verzoek.database = &Init::Database_Administratie;
    return verzoek;
}

Weergave Als_Opgeslagen(int rol, const Weergave& getypt)
{
    Weergave w = getypt;
    // A number that cannot be parsed stays as typed. For example, " 0042 " becomes "42" for a
    // debtor.
    if (const std::optional<int> nummer = Nummer_Van_Tekst(rol, getypt.nummer))
        w.nummer = QString::number(*nummer);
    if (rol != Rol_Crediteur)
        return w;
    // An unreadable IBAN leaves the bank text as typed. So does any text that is neither empty,
    // "0", nor digits only.
    const std::optional<QString> rekening = Bank::Getypte_Rekening(getypt.bank);
    if (!rekening)
        return w;
    if (Controleer_Bankrekeningnr(*rekening) == Bankcontrole::Leeg)
        w.bank.clear();
    else if (alleenCijfers(*rekening))
        w.bank = QString::number(rekening->toLongLong());
    return w;
}

std::optional<Weergave> Lezen(int rol, int relatieId)
{
    QSqlQuery query =
        Database_Van_Rol(rol).uitvoeren(QStringLiteral("SELECT * FROM tblRelatie WHERE RelatieId = ?"), {relatieId});
    if (!query.next())
        return std::nullopt;
    const QSqlRecord rij = query.record();
    Weergave weergave;
    weergave.nummer = QString::number(query.value(rij.indexOf(QStringLiteral("Nummer"))).toLongLong());
    weergave.naam = query.value(rij.indexOf(QStringLiteral("Naam"))).toString();
    if (rol == Rol_Crediteur) {
        const int kolom = rij.indexOf(QStringLiteral("Bankrekeningnr"));
        const QVariant bank = kolom >= 0 ? query.value(kolom) : QVariant();
        // The account is turned back from a double by rounding, so a stored 123456789.0 shows as
        // "123456789". A null value or a missing column shows as empty.
        weergave.bank = bank.isNull() ? QString() : QString::number(qRound64(bank.toDouble()));
    }
    return weergave;
}

}  // namespace Relaties
