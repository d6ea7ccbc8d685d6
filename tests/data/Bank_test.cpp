// Bank lines: standard descriptions and the condition built from them, the
// journal of an own account with its fallbacks, statement numbering, and
// account numbers read from statement files.
#include "DataTest.h"

#include "data/Bank.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The bank journal type, shared by the tests below.
const QString B = QStringLiteral("B");

class BankTest : public DataTest {
protected:
    void TearDown() override
    {
        // Vaste_Bankdagboeken is static, so fixed accounts set by one test are cleared before the
        // next starts.
        Bank::Vaste_Bankdagboeken.clear();
        DataTest::TearDown();
    }

    static void omschrijving(const QString& tekst, int klantnr = 1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
                       {tekst, klantnr});
    }

    // tegenrekening is a QVariant so a journal can be stored with a NULL ledger account.
    static void dagboek(const char* type, const char* nummer, const char* rekening, const QVariant& tegenrekening,
                        int klantnr = 1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, "
                                      "Bankrekeningnr, Tegenrekening, Klantnr) VALUES (?, ?, 'Dagboek', ?, ?, ?)"),
                       {QLatin1String(nummer), QLatin1String(type), QLatin1String(rekening), tegenrekening, klantnr});
    }
};

// ---- standard descriptions ----------------------------------------------

TEST_F(BankTest, StandaardOmschrijvingInDeTekst)
{
    EXPECT_FALSE(Bank::Omschrijving_Aanwezig(QStringLiteral("Rente 2012")));
    EXPECT_EQ(Bank::Voorwaarde_Omschrijving(QStringLiteral("Rente 2012")), QString());

    // A blank-only description is stored but never matches.
    omschrijving(QStringLiteral("   "));  // an empty one matches nothing
    omschrijving(QStringLiteral("RENTE"));
    omschrijving(QStringLiteral("  STORTING  "));
    omschrijving(QStringLiteral("STORTING EURO BILJETTEN"));
    // HUUR belongs to administration 2 and is ignored.
    omschrijving(QStringLiteral("HUUR"), 2);

    // A description matches when it occurs in the text regardless of case. Its trimmed form is
    // wrapped in % to make the pattern: "  STORTING  " gives "%STORTING%".
    struct Geval {
        const char* tekst;
        bool aanwezig;
        const char* patroon;
    } gevallen[] = {
        {"creditrente 2012", true, "%RENTE%"},
        {"Storting contant", true, "%STORTING%"},
        // The first description the table returns, not the longest.
        {"STORTING EURO BILJETTEN 500", true, "%STORTING%"},
        {"Huur maart", false, ""},
        {"", false, ""},
    };
    for (const Geval& g : gevallen) {
        const QString tekst = QLatin1String(g.tekst);
        EXPECT_EQ(Bank::Omschrijving_Aanwezig(tekst), g.aanwezig) << g.tekst;
        EXPECT_EQ(Bank::Voorwaarde_Omschrijving(tekst), QLatin1String(g.patroon)) << g.tekst;
    }
}

TEST_F(BankTest, VoorwaardeZoektDeOmschrijvingZoalsZeIs)
{
    omschrijving(QStringLiteral("10% KORTING"));
    omschrijving(QStringLiteral("O'NEILL_BV"));
    omschrijving(QStringLiteral("C:\\PAD"));
    for (const char* tekst : {"Betaald met 10% korting", "O'NEILL_BV", "100 KORTING", "ONEILLXBV", "O'NEILLXBV",
                              "pad c:\\pad", "c:pad"})
        regel({.dagboektype = B, .datum = "2012-01-01", .omschrijving = QLatin1String(tekst)});

    const auto gevonden = [](const QString& tekst) {
        const QString patroon = Bank::Voorwaarde_Omschrijving(tekst);
        // Voorwaarde_Omschrijving_Sql is a condition with one placeholder, which takes the pattern
        // after Init::Klantnr.
        QSqlQuery query = db().uitvoeren(
            QStringLiteral("SELECT Omschrijving FROM tblKop WHERE Klantnr = ? AND ") + Bank::Voorwaarde_Omschrijving_Sql +
                QStringLiteral(" ORDER BY KopId"),
            {Init::Klantnr, patroon});
        QStringList regels;
        while (query.next())
            regels << query.value(0).toString();
        return regels;
    };
    // "10% KORTING" must not match "100 KORTING", so the % inside the description counts as a
    // plain character.
    EXPECT_EQ(gevonden(QStringLiteral("Nog eens 10% korting")), QStringList{QStringLiteral("Betaald met 10% korting")});
    // The quote and the underscore also match only themselves: neither "ONEILLXBV" nor
    // "O'NEILLXBV" is selected.
    EXPECT_EQ(gevonden(QStringLiteral("van o'neill_bv")), QStringList{QStringLiteral("O'NEILL_BV")});
    // The backslash matches only itself, so "c:pad" stays out, while case still does not matter.
    EXPECT_EQ(gevonden(QStringLiteral("C:\\PAD")), QStringList{QStringLiteral("pad c:\\pad")});
}

// ---- journal of an own account --------------------------------------------

TEST_F(BankTest, DagboekVanEenEigenRekening)
{
    dagboek("B", "04", "12345", 1020);
    dagboek("B", "06", "999", QVariant());
    dagboek("V", "02", "", 0);
    dagboek("V", "12", "", 0);
    dagboek("B", "40", "555", 1040, 2);  // another administration

    struct Geval {
        const char* type;
        const char* rekening;
        const char* nummer;
        int tegenrekening;
        const char* rekeningNa;
    } gevallen[] = {
        {"B", "12345", "04", 1020, "12345"},
        {"B", " 12345 ", "04", 1020, " 12345 "},
        // Found without its leading zeros, which the caller loses.
        {"B", "0012345", "04", 1020, "12345"},
        {"B", "00123450", "04", 1020, "123450"},
        // No journal of its own: the type's first journal.
        {"B", "777", "04", 1020, "777"},
        {"B", "555", "04", 1020, "555"},
        // A journal without a ledger account gives the type's default.
        {"B", "999", "06", 1010, "999"},
        {"V", "", "02", 0, ""},
        {"V", "  ", "02", 0, "  "},
        {"V", "777", "02", 0, "777"},
        // No journal of the type at all.
        {"G", "777", "05", 1010, "777"},
        {"G", "", "02", 1010, ""},
        {"K", "", "02", 1000, ""},
        {"K", "777", "04", 1000, "777"},
        {"I", "777", "04", 0, "777"},
        {"I", "", "02", 0, ""},
    };
    for (const Geval& g : gevallen) {
        const QString type = QLatin1String(g.type);
        QString rekening = QLatin1String(g.rekening);
        EXPECT_EQ(Bank::Dagboeknummer_Bank(type, rekening), QLatin1String(g.nummer)) << g.type << " " << g.rekening;
        EXPECT_EQ(rekening, QLatin1String(g.rekeningNa)) << g.type << " " << g.rekening;
        // Reset, because the call above may have rewritten it.
        rekening = QLatin1String(g.rekening);
        EXPECT_EQ(Bank::Tegenrekening_Dagboek(type, rekening), g.tegenrekening) << g.type << " " << g.rekening;
        EXPECT_EQ(rekening, QLatin1String(g.rekeningNa)) << g.type << " " << g.rekening;
    }
    // None of these look-ups added a journal; the five from the start remain.
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblDagboeknummer")).toInt(), 5);
}

TEST_F(BankTest, VasteRekeningKrijgtZijnBankboek)
{
    dagboek("G", "05", "", 1100);
    // Fixed account 4444 is tied to journal 09.
    Bank::Vaste_Bankdagboeken = {{QStringLiteral("4444"), QStringLiteral("09")}};

    QString rekening = QStringLiteral("004444");
    // Asked as type G with leading zeros, the fixed account still gets its journal 09, and the
    // account is written back without zeros.
    EXPECT_EQ(Bank::Dagboeknummer_Bank(QStringLiteral("G"), rekening), QStringLiteral("09"));
    EXPECT_EQ(rekening, QStringLiteral("4444"));
    QSqlQuery query = db().uitvoeren(QStringLiteral(
        "SELECT DagboekType, Omschrijving, Dagboeknummer, Bankrekeningnr, Klantnr FROM tblDagboeknummer WHERE "
        "Dagboeknummer = '09'"));
    ASSERT_TRUE(query.next());
    // The journal is stored as a bank book of the current administration: type B, description
    // "Bankboek" and account 4444.
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("B"));
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("Bankboek"));
    EXPECT_EQ(query.value(3).toString(), QStringLiteral("4444"));
    EXPECT_EQ(query.value(4).toInt(), 1);
    EXPECT_FALSE(query.next());

    // From now on it is found as any other journal, and only once.
    rekening = QStringLiteral("4444");
    EXPECT_EQ(Bank::Dagboeknummer_Bank(B, rekening), QStringLiteral("09"));
    // The second look-up finds the stored journal; the count stays at G's journal plus journal 09.
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblDagboeknummer")).toInt(), 2);
    // The ledger account does not add journals.
    rekening = QStringLiteral("5555");
    Bank::Vaste_Bankdagboeken << Bank::Vast_Bankdagboek{QStringLiteral("5555"), QStringLiteral("10")};
    // For a new fixed account, Tegenrekening_Dagboek gives the bank type's default 1010 and stores
    // no journal 10.
    EXPECT_EQ(Bank::Tegenrekening_Dagboek(B, rekening), 1010);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblDagboeknummer")).toInt(), 2);
}

// ---- statement numbering ---------------------------------------------------

class BoekstuknummersTest : public BankTest {
protected:
    // A bank line with a statement number (0 for none), a date and an own account in hoofdreknr.
    // klantnr -1 is handed on to regel unchanged.
    static qint64 bank(int nummer, const char* datum, const QVariant& rekening = QStringLiteral("111"),
                       const QString& type = B, int klantnr = -1)
    {
        return regel({.dagboektype = type, .boekstuknr = nummer, .datum = datum, .hoofdreknr = rekening,
                      .klantnr = klantnr});
    }
};

TEST_F(BoekstuknummersTest, NieuweRegelsGaanDoorNaHetHoogsteNummer)
{
    const qint64 oud1 = bank(40, "2013-02-20");
    const qint64 oud2 = bank(41, "2013-03-03");
    const qint64 a = bank(0, "2013-03-05");
    const qint64 b = bank(0, "2013-03-03");
    const qint64 c = bank(0, "2013-03-03");

    // Numbering continues after the highest number, 41, and lines of one date share a number. The
    // two lines of 2013-03-03 get 42 and the line of 2013-03-05 gets 43, while the numbered lines
    // keep theirs.
    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(false));
    EXPECT_EQ(boekstuknr(b), 42);  // also on the date of statement 41
    EXPECT_EQ(boekstuknr(c), 42);
    EXPECT_EQ(boekstuknr(a), 43);
    EXPECT_EQ(boekstuknr(oud1), 40);
    EXPECT_EQ(boekstuknr(oud2), 41);

    // Nothing left to number: nothing changes.
    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(false));
    EXPECT_EQ(boekstuknr(a), 43);
}

TEST_F(BoekstuknummersTest, ElkeRekeningApartEnAlleenBankregels)
{
    const qint64 a1 = bank(0, "2013-01-10");
    const qint64 a2 = bank(0, "2013-01-11");
    const qint64 b1 = bank(0, "2013-01-11", QStringLiteral("222"));
    const qint64 b2 = bank(3, "2013-01-01", QStringLiteral("222"));
    const qint64 giro = bank(0, "2013-01-10", QStringLiteral("111"), QStringLiteral("G"));
    const qint64 ander = bank(0, "2013-01-10", QStringLiteral("111"), B, 2);
    const qint64 zonder = bank(0, "2013-01-10", QVariant());

    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(false));
    // Each account counts on its own. Account 111 starts at 1, and account 222 continues after its
    // 3 with 4.
    EXPECT_EQ(boekstuknr(a1), 1);
    EXPECT_EQ(boekstuknr(a2), 2);
    EXPECT_EQ(boekstuknr(b1), 4);
    EXPECT_EQ(boekstuknr(b2), 3);
    // A giro line, a line of another administration and a line without an account are never
    // numbered.
    EXPECT_EQ(boekstuknr(giro), 0);
    EXPECT_EQ(boekstuknr(ander), 0);
    EXPECT_EQ(boekstuknr(zonder), 0);

    // Renumbering keeps 3 and 4 for account 222, since they already follow date order from its
    // lowest number.
    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(true));
    EXPECT_EQ(boekstuknr(b2), 3);
    EXPECT_EQ(boekstuknr(b1), 4);
    EXPECT_EQ(boekstuknr(giro), 0);
    EXPECT_EQ(boekstuknr(ander), 0);
    EXPECT_EQ(boekstuknr(zonder), 0);
}

TEST_F(BoekstuknummersTest, AllesOpnieuwVanafHetLaagsteNummer)
{
    // 7, 7, 9 on three dates become 7, 8, 9.
    const qint64 a = bank(7, "2013-01-01");
    const qint64 b = bank(7, "2013-01-02");
    const qint64 c = bank(9, "2013-01-03");
    // Unnumbered lines join in date order; they do not start the count at 0.
    const qint64 d = bank(0, "2013-01-02");
    const qint64 e = bank(0, "2013-01-04");
    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(true));
    EXPECT_EQ(boekstuknr(a), 7);
    EXPECT_EQ(boekstuknr(b), 8);
    // A numbered and an unnumbered line on one date share 8.
    EXPECT_EQ(boekstuknr(d), 8);
    EXPECT_EQ(boekstuknr(c), 9);
    EXPECT_EQ(boekstuknr(e), 10);

    // An account of unnumbered lines only starts at 1.
    const qint64 f = bank(0, "2013-05-02", QStringLiteral("333"));
    const qint64 g = bank(0, "2013-05-01", QStringLiteral("333"));
    EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(true));
    EXPECT_EQ(boekstuknr(g), 1);
    EXPECT_EQ(boekstuknr(f), 2);
}

TEST_F(BoekstuknummersTest, EenFoutLaatAllesZoalsHetWas)
{
    const qint64 a = bank(0, "2013-01-01");
    const qint64 b = bank(0, "2013-01-02");
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON tblKop WHEN NEW.KopId = %1 "
                                  "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END")
                       .arg(b));
    // The trigger rejects the update of line b. The whole numbering is undone, so line a, numbered
    // first, also keeps 0.
    EXPECT_THROW(Bank::Boekstuknummers_Toekennen(false), DatabaseFout);
    EXPECT_EQ(boekstuknr(a), 0);
    EXPECT_EQ(boekstuknr(b), 0);
    db().uitvoeren(QStringLiteral("DROP TRIGGER weiger"));

    // Inside a transaction of the caller it lands with that transaction.
    {
        Transactie transactie(db());
        // The numbering joins the caller's transaction. Leaving the block without bevestigen drops
        // it, and line a is still 0.
        EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(false));
    }
    EXPECT_EQ(boekstuknr(a), 0);
    {
        Transactie transactie(db());
        EXPECT_TRUE(Bank::Boekstuknummers_Toekennen(false));
        transactie.bevestigen();
    }
    // After bevestigen the numbers stay: 1 and 2 in date order.
    EXPECT_EQ(boekstuknr(a), 1);
    EXPECT_EQ(boekstuknr(b), 2);
}

// ---- account numbers from statement files -------------------------------

TEST(Rekeningnummers, TekstNaarGetal)
{
    struct Geval {
        const char* tekst;
        double tegenrekening;
        double bankrekening;
    } gevallen[] = {
        {"NL12BANK0000000321", 321, 321},
        {"nl12bank0000000321", 321, 321},
        {"NL12 BANK 0000 0003 21", 321, 321},
        {"  NL12BANK0000000321  ", 321, 321},
        {"NL12BANK0000000321XY", 0, 321},
        {"NL12BANK000000032", 0, 0},
        {"NL12BANK00000003X1", 0, 0},
        {"NL12.BANK.0000.0003.21", 321, 321},
        {"3.21", 321, 321},  // a point is never a decimal separator
        {"3 21", 321, 321},
        {"3.2 1", 0, 0},  // only the points go, the blank stays
        {"1.234.567", 1234567, 1234567},
        {"123456789", 123456789, 123456789},
        {" 123456789 ", 123456789, 123456789},
        {"", 0, 0},
        {"   ", 0, 0},
        {"Jansen", 0, 0},
        {"12a", 0, 0},
    };
    for (const Geval& g : gevallen) {
        // Both results are compared as exact doubles, and the text is shown in quotes on failure.
        EXPECT_EQ(Bank::Tegenrekening_Naar_Getal(QString::fromLatin1(g.tekst)), g.tegenrekening) << '"' << g.tekst << '"';
        EXPECT_EQ(Bank::Bankrekening_Naar_Getal(QLatin1String(g.tekst)), g.bankrekening) << '"' << g.tekst << '"';
    }
}

TEST(Rekeningnummers, IsIBAN)
{
    EXPECT_TRUE(Bank::Is_IBAN(QStringLiteral("NL12BANK0000000321")));
    // Only the first two letters count, after trimming and regardless of case: "Nl" alone is
    // enough.
    EXPECT_TRUE(Bank::Is_IBAN(QStringLiteral("  nl12")));
    EXPECT_TRUE(Bank::Is_IBAN(QStringLiteral("Nl")));
    EXPECT_FALSE(Bank::Is_IBAN(QStringLiteral("BE12BANK0000000321")));
    // A single letter, an empty text or another country prefix is not an IBAN.
    EXPECT_FALSE(Bank::Is_IBAN(QStringLiteral("N")));
    EXPECT_FALSE(Bank::Is_IBAN(QString()));
}

}  // namespace
