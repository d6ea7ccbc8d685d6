/*
 * Exercises the bank entry functions of Bankboek: loading a stored tblKop line into a Boeking
 * form, saving it plain or split, finding and booking alike lines, proposing an account, and
 * checking the form. Each test stores lines through the fixture's bank helper and loads one with
 * Laden or geboekt. It then edits the form's strings and calls the function under test, and reads
 * the result back from tblKop through kolommen or rijen. A line must be stored before it can be
 * loaded, and in the booking-alike tests the form is saved before Kandidaten runs, so the form's
 * own line counts as booked.
 */
#include "BankTest.h"

#include "data/BTW.h"
#include "data/Journaal.h"
#include "journals/common/BTWBerekening.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

#include <set>

using namespace Bankboek;

namespace {

// Returns one tblKop row as its columns joined by '|', in the same order as the fixture's INSERT,
// so index 14 is Factuurnr. value(0) yields an empty string when no row has that KopId.
QString kolommen(int kopId)
{
    return TalloTest::rijen(QStringLiteral("SELECT Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                           "Nummer, Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, "
                                           "Klantnr, NummerDeb, NummerCred, Factuurnr, Hoofdreknr, AutVerwerkt FROM "
                                           "tblKop WHERE KopId = ?"),
                            {kopId})
        .value(0);
}

}  // namespace

// ---- loading and saving -----------------------------------------------------------

TEST_F(BankTest, LadenVultRij0EnWistHetMerkteken)
{
    // An expense line with a counter account and the mark set, to see how Laden converts each
    // stored value.
    Lijn l;
    l.uitgave = 121;
    l.tegenrekening = 123456789;
    l.aut = QStringLiteral("X");
    const int id = bank(l);
    // Laden turns the ISO date into dd-MM-yyyy and the amounts into two-decimal strings with a
    // comma. The original amount is signed, with an expense negative: 121 out gives -121.
    const Boeking b = *Laden(id);
    EXPECT_EQ(b.Datum, QStringLiteral("01-03-2013"));
    EXPECT_EQ(b.Boekstuknr, QStringLiteral("12"));
    EXPECT_EQ(b.rijen[0].Ontvangst, QStringLiteral("0,00"));
    EXPECT_EQ(b.rijen[0].Uitgave, QStringLiteral("121,00"));
    EXPECT_EQ(b.rijen[0].Grootboekrekening, QStringLiteral("0"));
    EXPECT_EQ(b.Bankrekeningnr, QStringLiteral("123456789"));
    EXPECT_DOUBLE_EQ(b.Oorspronkelijk_Bedrag, -121);
    // The form keeps the mark it read, but loading resets the stored AutVerwerkt column to a
    // single blank.
    EXPECT_TRUE(b.AutVerwerkt);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT AutVerwerkt FROM tblKop WHERE KopId = ?"), {id}).toString(),
              QStringLiteral(" "));
    // A KopId with no row gives no form at all.
    EXPECT_FALSE(Laden(id + 100).has_value());
}

TEST_F(BankTest, OngesplitstOpslaanSchrijftAlleenDeKolommenVanDeRegel)
{
    Lijn l;
    l.uitgave = 121;
    l.tegenrekening = 555;
    l.aut = QStringLiteral("X");
    const int id = bank(l);
    // A second line whose columns must come through the save untouched, which proves the update is
    // limited to its own KopId.
    const int andere = bank(Lijn{});
    const QString voor = kolommen(andere);
    Boeking b = geboekt(id, QStringLiteral("4000"));
    // The mark is set after loading; the expected row still has X, so the save leaves AutVerwerkt
    // as it is.
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET AutVerwerkt = 'X' WHERE KopId = ?"), {id});
    // Double and single quotes must reach the column verbatim, as the expected string shows.
    b.Omschrijving = QStringLiteral("Huur \"kantoor\" van 't Hof");
    b.Datum = QStringLiteral("02-03-2013");
    // The thousands dot and decimal comma are read as 1234.56. The BTW amount "214,26" becomes
    // 214.26.
    b.rijen[0].Uitgave = QStringLiteral("1.234,56");
    b.rijen[0].BTWBedrag = QStringLiteral("214,26");
    // An invoice number of blanks is stored as 0.
    b.rijen[0].Factuurnr = QStringLiteral("  ");
    b.Crediteur = QStringLiteral("30");
    b.rijen[1].Uitgave = QStringLiteral("5");  // outside split mode rows 1 to 6 do not count
    b.rijen[1].Grootboekrekening = QStringLiteral("4100");

    const int voorAantal = aantal();
    const Opgeslagen o = Opslaan(b);
    EXPECT_EQ(o.uitkomst, Journaal::Uitkomst::Bijgewerkt);
    // Outside split mode no rows are inserted; only the existing line changes.
    EXPECT_EQ(aantal(), voorAantal);
    // Journal type, counter account, Klantnr, own account, Nummer and the
    // mark are not the save's to write.
    EXPECT_EQ(kolommen(id), QStringLiteral("12|B|2013-03-02|0|1234.56|77|Huur \"kantoor\" van 't Hof|4000|7|214.26|"
                                           "555|1|0|30|0|NL01BANK0123456789|X"));
    EXPECT_EQ(kolommen(andere), voor);
}

// A line with both amounts zero is still updated rather than skipped.
TEST_F(BankTest, Rij0ZonderBedragWordtTochBijgewerkt)
{
    const int id = bank(Lijn{});
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.Omschrijving = QStringLiteral("Nieuwe omschrijving");
    ASSERT_EQ(Opslaan(b).uitkomst, Journaal::Uitkomst::Bijgewerkt);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Omschrijving FROM tblKop WHERE KopId = ?"), {id}).toString(),
              QStringLiteral("Nieuwe omschrijving"));
}

// Original expense of 100, split as 60 on row 0, 30 on row 2 (4100) and 10 on row 4 (8000, invoice
// 9), so the rows add up to 100.
TEST_F(BankTest, SplitsingVoegtEenRegelPerGevuldeRijToe)
{
    Lijn l;
    l.uitgave = 100;
    l.tegenrekening = 987;
    const int id = bank(l);
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.Meerdere_Regels = true;
    b.Omschrijving = QStringLiteral("Splits \"dit\" 'nu'");
    b.rijen[0].Uitgave = QStringLiteral("60,00");
    // Rij fields in order: invoice number, receipt, expense, account, VAT code, VAT amount.
    b.rijen[2] = Rij{QString(), QString(), QStringLiteral("30,00"), QStringLiteral("4100"), QStringLiteral("7"),
                     QStringLiteral("5,21")};
    b.rijen[4] = Rij{QStringLiteral("9"), QString(), QStringLiteral("10"), QStringLiteral("8000"), QStringLiteral("0"),
                     QStringLiteral("0")};
    // Skipped: no amount, or no account.
    b.rijen[5] = Rij{QString(), QStringLiteral("0,00"), QString(), QStringLiteral("8000"), QStringLiteral("7"), QString()};
    // Row 6 has an invoice number and a code, but its account is a blank and it has no amount.
    b.rijen[6] = Rij{QStringLiteral("7"), QString(), QString(), QStringLiteral(" "), QStringLiteral("7"), QString()};
    // The total check passes, since 60 + 30 + 10 equals the original 100.
    ASSERT_FALSE(Controleer_Totaalbedrag(b).has_value());

    const int voorAantal = aantal();
    const Opgeslagen o = Opslaan(b);
    // Row 0 updates the existing line, so only rows 2 and 4 are inserted.
    ASSERT_EQ(o.nieuweIds.size(), 2u);
    EXPECT_EQ(aantal(), voorAantal + 2);
    // Expense minus receipt over all lines with the split's description: 60 + 30 + 10 = 100.
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT SUM(BedragInclBTWUitgave - BedragInclBTW) FROM tblKop WHERE "
                                         "Omschrijving = ?"),
                          {b.Omschrijving})
                  .toDouble(),
              100.0);
    // A new row copies the statement number, journal, date, counter account, Klantnr and own
    // account. Nummer stays empty, the invoice is 0 and the mark is empty.
    EXPECT_EQ(kolommen(o.nieuweIds[0]), QStringLiteral("12|B|2013-03-01|0|30||Splits \"dit\" 'nu'|4100|7|5.21|987|1|0|0|0|"
                                                       "NL01BANK0123456789|"));
    // Field 14 is Factuurnr, taken from row 4.
    EXPECT_EQ(kolommen(o.nieuweIds[1]).section(QLatin1Char('|'), 14, 14), QStringLiteral("9"));
}

TEST_F(BankTest, VerdwenenRegelSchrijftNiets)
{
    // The line is removed before saving. A split row is filled so the test can show that no insert
    // happens either.
    const int id = bank(Lijn{});
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.Meerdere_Regels = true;
    b.rijen[1] = Rij{QString(), QStringLiteral("5"), QString(), QStringLiteral("8000"), QStringLiteral("7"), QString()};
    Journaal::Verwijderen({id});
    const int voorAantal = aantal();
    // Saving a form whose line is gone reports Verdwenen.
    EXPECT_EQ(Opslaan(b).uitkomst, Journaal::Uitkomst::Verdwenen);
    b.KopId = 0;  // a form emptied for a new line
    // With KopId 0 the result is the same, and the count check shows nothing was inserted.
    EXPECT_EQ(Opslaan(b).uitkomst, Journaal::Uitkomst::Verdwenen);
    EXPECT_EQ(aantal(), voorAantal);
}

TEST_F(BankTest, FoutHalverwegeLaatDeDatabaseZoalsZeWas)
{
    Lijn l;
    l.uitgave = 100;
    const int id = bank(l);
    const QString voor = kolommen(id);
    // The temporary trigger aborts any insert on account 8000. That makes the second split row
    // fail after row 0 and row 1 have been written.
    db().uitvoeren(QStringLiteral("CREATE TEMP TRIGGER weiger BEFORE INSERT ON tblKop WHEN NEW.Grootboekrekening = 8000 "
                                  "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.Meerdere_Regels = true;
    b.rijen[0].Uitgave = QStringLiteral("50");
    b.rijen[1] = Rij{QString(), QString(), QStringLiteral("25"), QStringLiteral("4100"), QStringLiteral("7"), QString()};
    b.rijen[2] = Rij{QString(), QString(), QStringLiteral("25"), QStringLiteral("8000"), QStringLiteral("7"), QString()};
    const int voorAantal = aantal();
    // The DatabaseFout reaches the caller. The count and the original row afterwards show that the
    // update and the first insert were undone too.
    EXPECT_THROW(Opslaan(b), DatabaseFout);
    EXPECT_EQ(aantal(), voorAantal);
    EXPECT_EQ(kolommen(id), voor);
}

// ---- booking alike ----------------------------------------------------------

TEST_F(BankTest, GelijkBoekenKandidaten)
{
    // A standard description stored with blanks around it, in a different case from the lines that
    // should match it.
    db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (' Albert Heijn ', 1)"));
    // Twenty blanks: text followed by this run forms the prefix that the prefix rule compares.
    const QString blanco(20, QLatin1Char(' '));
    struct Geval {
        const char* naam;
        QString omschrijving;
        double tegenrekening;
        QString rekening;
        QString factuur;
        bool accountant;
        std::set<QString> verwacht;
    };
    // The journal: booked and unbooked lines of both directions, another
    // own account and date, a giro line, and a line without account (NULL).
    const auto zet = [&](const QString& oms, double ontv, double uitg, double tegen, int gb, const QString& dagboek,
                         const QString& eigen, const QString& datum) {
        Lijn l;
        l.omschrijving = oms;
        l.ontvangst = ontv;
        l.uitgave = uitg;
        l.tegenrekening = tegen;
        l.grootboek = gb;
        l.dagboek = dagboek;
        l.hoofdreknr = eigen;
        l.datum = datum;
        return bank(l);
    };
    const QString eigen = QStringLiteral("NL01");
    // Lines a to f share counter account 500 and differ in one respect each: own account and date,
    // direction, being booked, journal, or a NULL account. Only a and b are unbooked expenses in
    // journal B.
    zet(QStringLiteral("a: zelfde tegenrekening"), 0, 10, 500, 0, QStringLiteral("B"), eigen, QStringLiteral("2013-01-01"));
    zet(QStringLiteral("b: andere eigen rekening en datum"), 0, 20, 500, 0, QStringLiteral("B"), QStringLiteral("NL02"),
        QStringLiteral("2010-06-30"));
    zet(QStringLiteral("c: ontvangst"), 30, 0, 500, 0, QStringLiteral("B"), eigen, QStringLiteral("2013-01-01"));
    zet(QStringLiteral("d: al geboekt"), 0, 40, 500, 4000, QStringLiteral("B"), eigen, QStringLiteral("2013-01-01"));
    zet(QStringLiteral("e: giro"), 0, 50, 500, 0, QStringLiteral("G"), eigen, QStringLiteral("2013-01-01"));
    const int leeg = zet(QStringLiteral("f: zonder rekening"), 0, 60, 500, 0, QStringLiteral("B"), eigen,
                         QStringLiteral("2013-01-01"));
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET Grootboekrekening = NULL WHERE KopId = ?"), {leeg});
    // Line g has another counter account (900) and can only be found through the standard
    // description.
    zet(QStringLiteral("g: ALBERT HEIJN 1234"), 0, 70, 900, 0, QStringLiteral("B"), eigen, QStringLiteral("2013-01-01"));
    zet(QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("Delft"), 0, 80, 500, 0, QStringLiteral("B"), eigen,
        QStringLiteral("2013-01-01"));
    // "HUURDER" starts like "HUUR" but has another prefix, so it must not match the HUUR case.
    zet(QStringLiteral("HUURDER") + blanco, 0, 90, 500, 0, QStringLiteral("B"), eigen, QStringLiteral("2013-01-01"));
    // Literal % and _ in the prefix: the "100ab" line must not match them as wildcards.
    zet(QStringLiteral("100%_ ") + blanco + QStringLiteral("x"), 0, 95, 500, 0, QStringLiteral("B"), eigen,
        QStringLiteral("2013-01-01"));
    zet(QStringLiteral("100ab ") + blanco + QStringLiteral("y"), 0, 96, 500, 0, QStringLiteral("B"), eigen,
        QStringLiteral("2013-01-01"));

    const QString huur = QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("Leiden");
    const QString procent = QStringLiteral("100%_ ") + blanco + QStringLiteral("z");
    // Each case gives the form's description, counter account, account, invoice number and
    // accountant flag, and the descriptions Kandidaten must return.
    const std::vector<Geval> gevallen = {
        {"tegenrekening", QStringLiteral("Betaling"), 500, QStringLiteral("4000"), {}, false,
         {QStringLiteral("a: zelfde tegenrekening"), QStringLiteral("b: andere eigen rekening en datum"),
          QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("Delft"), QStringLiteral("HUURDER") + blanco,
          QStringLiteral("100%_ ") + blanco + QStringLiteral("x"), QStringLiteral("100ab ") + blanco + QStringLiteral("y")}},
        {"standaardomschrijving", QStringLiteral("Pinbetaling albert heijn Delft"), 0, QStringLiteral("4000"), {}, false,
         {QStringLiteral("g: ALBERT HEIJN 1234")}},
        {"geen tegenrekening", QStringLiteral("Betaling"), 0, QStringLiteral("4000"), {}, false, {}},
        {"voorvoegsel op controlerekening", huur, 500, QStringLiteral("1606"), QStringLiteral("5"), false, {}},
        {"wildcards letterlijk", procent, 500, QStringLiteral("1606"), QStringLiteral("5"), false, {}},
        {"controlerekening zonder twintig blanco's", QStringLiteral("HUUR"), 500, QStringLiteral("1606"),
         QStringLiteral("5"), false, {}},
        {"accountant: factuur kiest het voorvoegsel", huur, 500, QStringLiteral("4000"), QStringLiteral("5"), true, {}},
        {"accountant: zonder factuur de omschrijving", huur, 500, QStringLiteral("1606"), QString(), true,
         {QStringLiteral("a: zelfde tegenrekening"), QStringLiteral("b: andere eigen rekening en datum"),
          QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("Delft"), QStringLiteral("HUURDER") + blanco,
          QStringLiteral("100%_ ") + blanco + QStringLiteral("x"), QStringLiteral("100ab ") + blanco + QStringLiteral("y")}},
    };
    // The prefix rule needs a booked line of its kind: one with "HUUR ..." and
    // one with "100%_ ...".
    zet(QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("oud"), 0, 1, 500, 1606, QStringLiteral("B"), eigen,
        QStringLiteral("2012-01-01"));
    // With these booked lines on 1606 present, the prefix cases can find something. They are
    // booked, so they are never candidates themselves.
    zet(QStringLiteral("100%_ ") + blanco + QStringLiteral("oud"), 0, 1, 500, 1606, QStringLiteral("B"), eigen,
        QStringLiteral("2012-01-01"));
    // Only the prefix cases change their expectation. HUUR finds only Delft, not HUURDER, and
    // 100%_ finds only x, not 100ab.
    std::vector<Geval> metGeboekt = gevallen;
    metGeboekt[3].verwacht = {QStringLiteral("HUUR \"x\"") + blanco + QStringLiteral("Delft")};
    metGeboekt[4].verwacht = {QStringLiteral("100%_ ") + blanco + QStringLiteral("x")};
    metGeboekt[6].verwacht = metGeboekt[3].verwacht;

    for (const Geval& g : metGeboekt) {
        Lijn l;
        l.omschrijving = g.omschrijving;
        l.uitgave = 5;
        l.tegenrekening = g.tegenrekening;
        Boeking b = geboekt(bank(l), g.rekening);
        b.rijen[0].Factuurnr = g.factuur;
        // Lines on the creditors account 1606 get creditor 30; lines on other accounts get none.
        b.Crediteur = g.rekening == QLatin1String("1606") ? QStringLiteral("30") : QString();
        // Saving first books the form's own line, so it does not show up among its own candidates.
        ASSERT_EQ(Opslaan(b).uitkomst, Journaal::Uitkomst::Bijgewerkt);
        std::set<QString> gevonden;
        for (const int id : Kandidaten(b, g.accountant))
            gevonden.insert(db().waarde(QStringLiteral("SELECT Omschrijving FROM tblKop WHERE KopId = ?"), {id}).toString());
        EXPECT_EQ(gevonden, g.verwacht) << g.naam;
        // The form's line is removed again so that each case sees the same journal.
        Journaal::Verwijderen({b.KopId});
    }
}

TEST_F(BankTest, GelijkBoekenSchrijftElkeKandidaatMetBTWOpDeDatumVanHetFormulier)
{
    // The question names the count, with "is" for one line.
    EXPECT_EQ(Vraag_Gelijk_Boeken(1),
              QStringLiteral("Er is nog 1 Bank Mutatie(s) van eenzelfde type mutatie aanwezig.\r\nWilt u deze ook "
                             "automatisch bijwerken met dezelfde grootboekrekening en/of debiteur-, crediteurnummer als "
                             "de huidige mutatie?"));
    // For more than one line it reads "zijn".
    EXPECT_TRUE(Vraag_Gelijk_Boeken(2).startsWith(QStringLiteral("Er zijn nog 2 Bank Mutatie(s) van")));

    Lijn l;
    l.uitgave = 121;
    l.tegenrekening = 500;
    const int id = bank(l);
    // A second expense with the same counter account, dated earlier.
    l.datum = QStringLiteral("2012-01-01");  // before the 21 % rate: still booked at the form's date
    const int ouder = bank(l);
    l.uitgave = 0;
    l.ontvangst = 100;
    // A receipt with the same counter account. Its direction differs, so it is never a candidate.
    const int ontvangst = bank(l);
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.Debiteur = QString();
    b.Crediteur = QStringLiteral("30");
    ASSERT_EQ(Opslaan(b).uitkomst, Journaal::Uitkomst::Bijgewerkt);
    const std::vector<int> kandidaten = Kandidaten(b, false);
    // Only the older expense qualifies; the form's own line is booked by then.
    ASSERT_EQ(kandidaten, std::vector<int>{ouder});
    Gelijk_Boeken(b, kandidaten);
    // The candidate gets the form's account, code and creditor, VAT 21 on 121 and the mark, while
    // its description and date stay. The receipt line stays unbooked because it was not in the
    // list.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, NummerCred, AutVerwerkt, "
                                   "Omschrijving, Datum FROM tblKop WHERE KopId IN (?, ?) ORDER BY KopId"),
                    {ouder, ontvangst}),
              QStringList({QStringLiteral("4000|7|21|0|30|X|Betaling|2012-01-01"),
                           QStringLiteral("0|0|0|0|0| |Betaling|2012-01-01")}));
}

namespace {

// Booking alike as the form first did it, one line at a time: read its
// amounts, write its columns. The rows the grouped writes must give too.
void Per_Regel_Gelijk_Boeken(const Boeking& b, const std::vector<int>& kandidaten)
{
    using K = Journaal::Kolom;
    // Parses trimmed text as an int, so " 25 " gives 25. Empty, "x" or "abc" give nullopt.
    const auto geheelOfNiets = [](const QString& tekst) {
        bool ok = false;
        const int waarde = tekst.trimmed().toInt(&ok);
        return ok ? std::optional<int>(waarde) : std::nullopt;
    };
    // Like geheelOfNiets, but a failed parse gives 0 for the relation numbers.
    const auto geheel = [&](const QString& tekst) { return geheelOfNiets(tekst).value_or(0); };
    const Rij& r = b.rijen[0];
    // An empty or unreadable form date gives percentage 0. The VAT rate comes from the form's
    // date, not the candidate's.
    const std::optional<QDate> datum = Locale::Datum_Lezen(b.Datum);
    const double percentage = datum ? BTW::BTW_Percentage_Datum(BTW::BTWId_Van_Code(r.BTWCode), *datum) : 0;
    // A code that is not a number leaves every candidate's VAT amount at 0.
    const bool codeIsGetal = geheelOfNiets(r.BTWCode).has_value();
    for (const int kopId : kandidaten) {
        QSqlQuery q = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT BedragInclBTW, BedragInclBTWUitgave FROM tblKop WHERE KopId = ?"), {kopId});
        // A KopId with no row is skipped, which covers the candidate that is gone.
        if (!q.next())
            continue;
        const double ontvangst = q.value(0).toDouble();
        const double uitgave = q.value(1).toDouble();
        double btw = 0;
        if (codeIsGetal && uitgave > 0)
            btw = Dagboek::BTW_Bedrag(uitgave, percentage, false);
        // When both amounts are positive, the receipt's VAT replaces the expense's. Zero and
        // negative amounts keep 0.
        if (codeIsGetal && ontvangst > 0)
            btw = Dagboek::BTW_Bedrag(ontvangst, percentage, false);
        Journaalregel regel;
        regel.KopId = kopId;
        regel.BTWBedrag = btw;
        // A non-numeric account or code is written as an empty optional. The typeof columns in the
        // test compare how that comes out in storage.
        regel.Grootboekrekening = geheelOfNiets(r.Grootboekrekening);
        regel.BTWCode = geheelOfNiets(r.BTWCode);
        regel.NummerDeb = geheel(b.Debiteur);
        regel.NummerCred = geheel(b.Crediteur);
        regel.AutVerwerkt = QStringLiteral("X");
        (void)Journaal::Bijwerken(regel, {K::BTWBedrag, K::Grootboekrekening, K::BTWCode, K::NummerDeb, K::NummerCred,
                                          K::AutVerwerkt});
    }
}

}  // namespace

// Two equal sets of lines, one booked alike line by line as before, the
// other as now: every column of every line comes out the same, whatever
// the amounts (both, none, equal ones, cents that round either way), the
// code (a number or not), the form's date and the relations; a candidate
// that is gone or named twice changes nothing.
TEST_F(BankTest, GelijkBoekenGeeftDeRegelsVanPerRegel)
{
    // Amounts covering both directions at once, none, a negative receipt, half cents (1234.565,
    // 2.675), 0.1 and 0.2, and a large receipt.
    const struct {
        double ontvangst, uitgave;
    } bedragen[] = {{0, 121},  {0, 121},      {100, 0},   {50, 60},       {0, 0},     {0.01, 0},   {0, 1234.565},
                    {0, 0.05}, {-5, 0},       {0, 12.1},  {999999.99, 0}, {0, 2.675}, {0.1, 0.2}, {0, 121}};
    // Cases vary the account, a code that is not a number or does not exist, an empty date, and
    // relations with blanks or letters.
    const struct {
        const char* rekening;
        const char* code;
        const char* datum;
        const char* debiteur;
        const char* crediteur;
    } gevallen[] = {
        {"4000", "7", "01-03-2013", "", "30"},  {"4100", "7", "01-01-2012", "", ""},
        {"1301", "7", "01-03-2013", "25", ""},  {"4000", "x", "01-03-2013", "", "30"},
        {"4000", "7", "", "", ""},              {"4000", "99", "01-03-2013", " 25 ", "abc"},
    };
    for (const auto& g : gevallen) {
        // The table is emptied for each case, so both sets start from the same journal.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        std::vector<int> oud, nieuw;
        // The same amounts are stored twice, once for the line-by-line booking and once for
        // Gelijk_Boeken.
        for (auto* ids : {&oud, &nieuw}) {
            for (const auto& bedrag : bedragen) {
                Lijn l;
                l.ontvangst = bedrag.ontvangst;
                l.uitgave = bedrag.uitgave;
                l.tegenrekening = 500;
                l.aut = QStringLiteral(" ");
                ids->push_back(bank(l));
            }
            ids->push_back(ids->front());      // named twice
            ids->push_back(ids->front() + 1000);  // gone
        }
        // The form comes from a fresh empty line, loaded and given the case's account and code.
        Boeking b = geboekt(bank(Lijn{}), QLatin1String(g.rekening), QLatin1String(g.code));
        b.Datum = QLatin1String(g.datum);
        b.Debiteur = QLatin1String(g.debiteur);
        b.Crediteur = QLatin1String(g.crediteur);
        Per_Regel_Gelijk_Boeken(b, oud);
        Gelijk_Boeken(b, nieuw);
        // Only the stored lines are compared pairwise; the duplicate and the missing id have no
        // row to compare.
        for (size_t i = 0; i < std::size(bedragen); ++i) {
            const QString kolommen = QStringLiteral(
                "SELECT BTWBedrag, typeof(BTWBedrag), Grootboekrekening, typeof(Grootboekrekening), BTWCode, "
                "typeof(BTWCode), NummerDeb, NummerCred, AutVerwerkt, BedragInclBTW, BedragInclBTWUitgave FROM tblKop "
                "WHERE KopId = ?");
            // Comparing typeof as well catches a value written as text in one set and as a number
            // in the other.
            EXPECT_EQ(rijen(kolommen, {nieuw[i]}), rijen(kolommen, {oud[i]})) << g.rekening << ' ' << g.code << ' ' << i;
        }
    }
}

// ---- the proposal -------------------------------------------------------------

TEST_F(BankTest, VoorstelViaTegenrekening)
{
    // Four lines with counter account 4711, of which only the first two are bank expenses.
    Lijn l;
    l.uitgave = 50;
    l.tegenrekening = 4711;
    l.datum = QStringLiteral("2023-01-05");
    l.grootboek = 4000;
    l.crediteur = 200;
    bank(l);
    // A later booked expense on 4100 without creditor; the proposal takes this one over the
    // January line.
    l.datum = QStringLiteral("2023-03-01");
    l.grootboek = 4100;
    l.crediteur = 0;
    bank(l);
    l.ontvangst = 50;  // a receipt never proposes for an expense
    l.uitgave = 0;
    l.grootboek = 8000;
    l.datum = QStringLiteral("2023-04-01");
    bank(l);
    l.ontvangst = 0;
    l.uitgave = 50;
    l.dagboek = QStringLiteral("G");  // nor a giro line for a bank line
    bank(l);

    Lijn nieuw;
    nieuw.uitgave = 50;
    nieuw.tegenrekening = 4711;
    Boeking b = *Laden(bank(nieuw));
    EXPECT_TRUE(Voorstellen(b));
    // The most recent matching line gives 4100. The code 7 is the account's own code, because the
    // fixture stores BTWCode 0 on every line.
    EXPECT_EQ(b.rijen[0].Grootboekrekening, QStringLiteral("4100"));
    EXPECT_EQ(b.rijen[0].BTWCode, QStringLiteral("7"));
    EXPECT_TRUE(b.rijen[0].Grootboek_Voorgesteld);
    EXPECT_TRUE(b.rijen[0].BTWCode_Voorgesteld);
    // The chosen line has no creditor, so the creditor of the older line on 4000 is not proposed.
    EXPECT_EQ(b.Crediteur, QString());

    // Another counter account without booked lines: nothing, even with the
    // same description.
    nieuw.tegenrekening = 4712;
    Boeking c = *Laden(bank(nieuw));
    EXPECT_FALSE(Voorstellen(c));
    // Without a proposal the account stays at the loaded "0".
    EXPECT_EQ(c.rijen[0].Grootboekrekening, QStringLiteral("0"));
}

TEST_F(BankTest, VoorstelViaVoorvoegselEnDeDebiteurBrengtZijnControlerekening)
{
    const QString blanco(20, QLatin1Char(' '));
    Lijn l;
    l.ontvangst = 10;
    // Description whose prefix is 'KLANT "A" 1' followed by twenty blanks; the text after them
    // differs between lines.
    l.omschrijving = QStringLiteral("KLANT \"A\" 1") + blanco + QStringLiteral("Delft");
    l.grootboek = 8000;
    l.debiteur = 25;
    l.datum = QStringLiteral("2023-01-05");
    const int eerste = bank(l);
    l.datum = QStringLiteral("2023-01-05");
    l.debiteur = 0;
    bank(l);  // same date, higher KopId: taken
    // 'KLANT "A" 12' is a different prefix, so this later line is never used even though it is
    // newer.
    l.omschrijving = QStringLiteral("KLANT \"A\" 12") + blanco;  // another prefix
    l.grootboek = 4000;
    l.datum = QStringLiteral("2023-06-01");
    bank(l);

    Lijn nieuw;
    nieuw.ontvangst = 10;
    nieuw.omschrijving = QStringLiteral("KLANT \"A\" 1") + blanco + QStringLiteral("Leiden");
    Boeking b = *Laden(bank(nieuw));
    // Of the two lines on the same date, the higher KopId wins, giving 8000 and no debtor.
    EXPECT_TRUE(Voorstellen(b));
    EXPECT_EQ(b.rijen[0].Grootboekrekening, QStringLiteral("8000"));
    EXPECT_EQ(b.Debiteur, QString());

    // Books the second line on 4000 so that it differs from the first.
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET Grootboekrekening = 4000 WHERE KopId <> ? AND Datum = '2023-01-05' "
                                  "AND KopId <> ?"),
                   {eerste, b.KopId});
    // Removes every line between the first and the form's line, leaving the first as the only
    // match.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId > ? AND KopId < ?"), {eerste, b.KopId});
    Boeking c = *Laden(b.KopId);
    // The first line's debtor 25 is proposed. The account becomes the debtor's control account
    // 1301, not the 8000 stored on that line.
    EXPECT_TRUE(Voorstellen(c));
    EXPECT_EQ(c.Debiteur, QStringLiteral("25"));
    EXPECT_TRUE(c.Debiteur_Voorgesteld);
    EXPECT_EQ(c.rijen[0].Grootboekrekening, QStringLiteral("1301"));

    Lijn zonder;
    zonder.ontvangst = 10;
    // Only 19 blanks, and there is no counter account either, so neither rule finds a line.
    zonder.omschrijving = QStringLiteral("KLANT \"A\" 1") + QString(19, QLatin1Char(' ')) + QStringLiteral("x");
    Boeking d = *Laden(bank(zonder));
    EXPECT_FALSE(Voorstellen(d));
}

// ---- the checks -----------------------------------------------------------------

TEST_F(BankTest, ControlesEnHunMeldingen)
{
    Lijn l;
    l.uitgave = 121;
    const int id = bank(l);
    // Two sales lines on invoice 900 sum to 60.30. The check must compare in cents, since 60.1 +
    // 0.2 as doubles is not exactly 60.30.
    kop(QStringLiteral("V"), 900, QStringLiteral("2013-01-01"), 60.1);
    kop(QStringLiteral("V"), 900, QStringLiteral("2013-01-01"), 0.2);  // 60.30 in cents, not in doubles

    struct Geval {
        const char* naam;
        std::function<void(Boeking&)> zet;
        QString melding;  // empty: passes
        // The field and split row that the failure points at.
        Veld veld;
        int rij;
    };
    const QString niet_allebei = QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!");
    const std::vector<Geval> gevallen = {
        {"goed", [](Boeking&) {}, {}, Veld::Geen, 0},
        {"nummer leeg", [](Boeking& b) { b.Boekstuknr = QStringLiteral(" "); },
         QStringLiteral("Bankafschriftnummer moet worden ingevuld!"), Veld::Boekstuknr, 0},
        {"nummer te groot", [](Boeking& b) { b.Boekstuknr = QStringLiteral("2147483648"); },
         QStringLiteral("Bankafschriftnummer  is onjuist!"), Veld::Boekstuknr, 0},
        {"nummer grens", [](Boeking& b) { b.Boekstuknr = QStringLiteral("2147483647"); }, {}, Veld::Geen, 0},
        {"nummer 0", [](Boeking& b) { b.Boekstuknr = QStringLiteral("0"); },
         QStringLiteral("Bankafschriftnummer moet groter zijn dan 0."), Veld::Boekstuknr, 0},
        {"datum leeg", [](Boeking& b) { b.Datum.clear(); }, QStringLiteral("Datum moet worden ingevuld!"), Veld::Datum, 0},
        {"31 februari", [](Boeking& b) { b.Datum = QStringLiteral("31022013"); }, QStringLiteral("Datum is onjuist!"),
         Veld::Datum, 0},
        {"onbekende debiteur", [](Boeking& b) { b.Debiteur = QStringLiteral("99"); },
         QStringLiteral("Debiteur bestaat niet. Wilt u een nieuwe debiteur toevoegen?"), Veld::Debiteur, 0},
        {"controlerekening zonder debiteur",
         [](Boeking& b) { b.rijen[0].Grootboekrekening = QStringLiteral("1301"); },
         QStringLiteral("Debiteur moet worden ingevuld bij Grootboekrekening 1301."), Veld::Debiteur, 0},
        {"beide relaties",
         [](Boeking& b) {
             b.Debiteur = QStringLiteral("25");
             b.Crediteur = QStringLiteral("30");
         },
         QStringLiteral("Debiteur en Crediteur mogen niet beiden worden ingevuld!"), Veld::Geen, 0},
        {"beide bedragen", [](Boeking& b) { b.rijen[0].Ontvangst = QStringLiteral("10"); }, niet_allebei, Veld::Uitgave, 0},
        {"geen bedrag",
         [](Boeking& b) {
             b.rijen[0].Ontvangst.clear();
             b.rijen[0].Uitgave.clear();
         },
         QStringLiteral("Ontvangst Incl. BTW/Uitgave Incl. BTW moet worden ingevuld!"), Veld::Uitgave, 0},
        {"ontvangst een min", [](Boeking& b) { b.rijen[0].Ontvangst = QStringLiteral("-"); },
         QStringLiteral("Ontvangst Incl. BTW is onjuist!"), Veld::Ontvangst, 0},
        {"rekening leeg", [](Boeking& b) { b.rijen[0].Grootboekrekening.clear(); },
         QStringLiteral("Grootboekrekening moet worden geselecteerd!"), Veld::Grootboekrekening, 0},
        {"rekening bestaat niet", [](Boeking& b) { b.rijen[0].Grootboekrekening = QStringLiteral("4999"); },
         QStringLiteral("Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?"),
         Veld::Grootboekrekening, 0},
        {"crediteurenrekening zonder crediteur", [](Boeking& b) { b.rijen[0].Grootboekrekening = QStringLiteral("1606"); },
         QStringLiteral("Crediteur moet worden ingevuld bij Grootboekrekening 1606."), Veld::Crediteur, 0},
        {"BTW-code leeg", [](Boeking& b) { b.rijen[0].BTWCode.clear(); },
         QStringLiteral("BTW-Code moet worden geselecteerd!"), Veld::BTWCode, 0},
        {"BTW-code 0 op verplichte rekening",
         [](Boeking& b) {
             b.rijen[0].BTWCode = QStringLiteral("0");
             b.rijen[0].BTWVerplicht = true;
         },
         QStringLiteral("BTW-Code moet worden geselecteerd!"), Veld::BTWCode, 0},
        {"BTW-code bestaat niet", [](Boeking& b) { b.rijen[0].BTWCode = QStringLiteral("8"); },
         QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?"), Veld::BTWCode, 0},
        {"BTW-bedrag leeg", [](Boeking& b) { b.rijen[0].BTWBedrag.clear(); },
         QStringLiteral("Bedrag BTW moet worden ingevuld!"), Veld::BTWBedrag, 0},
        {"debiteur op andere rekening", [](Boeking& b) { b.Debiteur = QStringLiteral("25"); },
         QStringLiteral("Grooboekrekening mag alleen de waarde 1301 zijn."), Veld::Grootboekrekening, 0},
        {"debiteur zonder factuur",
         [](Boeking& b) {
             b.Debiteur = QStringLiteral("25");
             b.rijen[0].Grootboekrekening = QStringLiteral("1301");
             b.rijen[0].BTWCode = QStringLiteral("0");
         },
         QStringLiteral("Factuurnummer  moet worden ingevuld!"), Veld::Factuurnr, 0},
        {"factuurbedrag in centen gelijk",
         [](Boeking& b) {
             b.Debiteur = QStringLiteral("25");
             b.rijen[0] = Rij{QStringLiteral("900"), QStringLiteral("60,30"), QString(), QStringLiteral("1301"),
                              QStringLiteral("0"), QStringLiteral("0")};
         },
         {}, Veld::Geen, 0},
        {"factuurbedrag wijkt af",
         [](Boeking& b) {
             b.Debiteur = QStringLiteral("25");
             b.rijen[0] = Rij{QStringLiteral("900"), QStringLiteral("60,29"), QString(), QStringLiteral("1301"),
                              QStringLiteral("0"), QStringLiteral("0")};
         },
         Vraag_Factuurbedrag, Veld::Ontvangst, 0},
        {"split: lege rijen tellen niet",
         [](Boeking& b) {
             b.Meerdere_Regels = true;
             b.rijen[3].Grootboekrekening = QStringLiteral("4999");
         },
         {}, Veld::Geen, 0},
        {"split: rij met beide bedragen",
         [](Boeking& b) {
             b.Meerdere_Regels = true;
             b.rijen[2] = Rij{QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("8000"),
                              QStringLiteral("7"), QStringLiteral("0")};
         },
         niet_allebei, Veld::Uitgave, 2},
        {"split: totaal wijkt af",
         [](Boeking& b) {
             b.Meerdere_Regels = true;
             b.rijen[0].Uitgave = QStringLiteral("100");
             b.rijen[1] = Rij{QString(), QString(), QStringLiteral("20,99"), QStringLiteral("8000"), QStringLiteral("7"),
                              QStringLiteral("0")};
         },
         QStringLiteral("Totaal van de bedragen komt niet overeen met oorspronkelijk bedrag."), Veld::Uitgave, 0},
        {"split: totaal klopt",
         [](Boeking& b) {
             // 100 + 21 equals the original 121.
             b.Meerdere_Regels = true;
             b.rijen[0].Uitgave = QStringLiteral("100");
             b.rijen[1] = Rij{QString(), QString(), QStringLiteral("21"), QStringLiteral("8000"), QStringLiteral("7"),
                              QStringLiteral("0")};
         },
         {}, Veld::Geen, 0},
    };
    // Each case starts from a freshly loaded form on 4000 with code 7 and VAT 21,00 on the expense
    // of 121, which passes as is.
    for (const Geval& g : gevallen) {
        Boeking b = geboekt(id, QStringLiteral("4000"));
        b.rijen[0].BTWBedrag = QStringLiteral("21,00");
        g.zet(b);
        QStringList gevraagd;
        // The callback records every question and answers No.
        const Uitslag u = Controleer_Scherm(b, [&](const QString& vraag) {
            gevraagd << vraag;
            return false;
        });
        // An empty message means the case must pass; the message is shown if it fails.
        if (g.melding.isEmpty()) {
            EXPECT_FALSE(u.has_value()) << g.naam << ": " << (u ? u->melding.toStdString() : std::string());
            continue;
        }
        ASSERT_TRUE(u.has_value()) << g.naam;
        EXPECT_EQ(u->melding, g.melding) << g.naam;
        EXPECT_EQ(u->veld, g.veld) << g.naam;
        EXPECT_EQ(u->rij, g.rij) << g.naam;
    }
}

TEST_F(BankTest, ControleVerplaatstNegatieveBedragenEnSchrijftAchtCijfersAlsDatum)
{
    const int id = bank(Lijn{});
    Boeking b = geboekt(id, QStringLiteral("4000"));
    b.rijen[0].Ontvangst = QStringLiteral("-25,5");
    b.rijen[0].Uitgave = QStringLiteral("0,00");
    // A negative receipt is moved to the expense with a positive amount and two decimals, and the
    // receipt is cleared.
    EXPECT_FALSE(Controleer_BedragInclBTW(b, 0).has_value());
    EXPECT_EQ(b.rijen[0].Uitgave, QStringLiteral("25,50"));
    EXPECT_EQ(b.rijen[0].Ontvangst, QString());

    b.Datum = QStringLiteral("31122012");
    // Eight digits pass and are written back as dd-MM-yyyy.
    EXPECT_FALSE(Controleer_Datum(b).has_value());
    EXPECT_EQ(b.Datum, QStringLiteral("31-12-2012"));

    // The invoice-amount question: Yes goes on.
    kop(QStringLiteral("V"), 900, QStringLiteral("2013-01-01"), 60);
    // The debtor's control account with code 0, receipt 59 against the single sales line of 60 on
    // invoice 900.
    b = geboekt(id, QStringLiteral("1301"), QStringLiteral("0"));
    b.Debiteur = QStringLiteral("25");
    b.rijen[0].Factuurnr = QStringLiteral("900");
    b.rijen[0].Ontvangst = QStringLiteral("59");
    b.rijen[0].Uitgave.clear();
    QStringList gevraagd;
    // The callback answers Yes, so the check goes on and ends without a failure.
    EXPECT_FALSE(Controleer_Scherm(b, [&](const QString& v) {
                     gevraagd << v;
                     return true;
                 }).has_value());
    // The question was asked exactly once.
    EXPECT_EQ(gevraagd, QStringList{Vraag_Factuurbedrag});
}
