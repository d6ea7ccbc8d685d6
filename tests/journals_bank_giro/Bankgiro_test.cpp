// The bank and giro journals without a window: the grid's query, the
// balances, the next statement number, the checks of a typed line and the
// line it inserts.
#include "BankgiroTest.h"

#include "core/Teksten.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace {

using namespace Bankgiro;

// Adds lines that cover the grid's ordering, plus helpers that read a view's rows straight from
// the database so that the journal code can be checked against them.
class BankgiroLogica : public BankgiroTest {
protected:
    // Lines of two own accounts with ties, empty dates, numbers and amounts,
    // so that every key of the order meets a Null and an equal value.
    void vullen()
    {
        // Two lines share number 3 and their date, one receipt of 100 and one expense of 30.5, so
        // only KopId tells them apart.
        lijn("B", 3, "2013-01-10", 100, 0, "NL01");
        lijn("B", 3, "2013-01-10", 0, 30.5, "NL01");
        // A Null receipt with an expense of 12 must count as -12 in every balance.
        lijn("B", 4, "2013-01-12", QVariant(), 12, "NL02", 4000);
        // No number, a Null expense and a Null ledger account.
        lijn("B", QVariant(), "2013-01-12", 7, QVariant(), "NL01", QVariant());
        lijn("B", 5, QVariant(), 1000, 0, "NL02");
        lijn("B", 2, "2013-01-05", 0, 0.25, "NL01", 8000);
        // The only giro line, which no bank view may show or count.
        lijn("G", 1, "2013-01-01", 999, 0, "NL01");
    }

    // The running balance as the grid's rows give it: the line and every
    // row below it.
    static double doorlopen(const Zoekvraag& vraag, int kopId)
    {
        // Sums receipt minus expense from the first row whose KopId matches down to the last row,
        // so with rows a, b, c in grid order the balance of b is b plus c; an id that is not in
        // the result gives 0.
        QSqlQuery q = db().uitvoeren(vraag.sql, vraag.waarden);
        double saldo = 0;
        bool gevonden = false;
        while (q.next()) {
            // Once the line is found the flag stays set, so every later row adds to the sum.
            gevonden = gevonden || q.value(QStringLiteral("KopId")).toInt() == kopId;
            if (gevonden)
                saldo += q.value(QStringLiteral("BedragInclBTW")).toDouble() -
                         q.value(QStringLiteral("BedragInclBTWUitgave")).toDouble();
        }
        return saldo;
    }

    static QList<int> kopIds(const Zoekvraag& vraag)
    {
        QList<int> ids;
        QSqlQuery q = db().uitvoeren(vraag.sql, vraag.waarden);
        while (q.next())
            ids << q.value(QStringLiteral("KopId")).toInt();
        return ids;
    }
};

TEST_F(BankgiroLogica, HetDoorlopendeSaldoIsDatVanDeRegelsInHetGrid)
{
    vullen();
    // Each view sets the journal, an own-account filter that is empty for all accounts, a flag, a
    // sort column and a second flag, so each of them changes the rows the balance runs over.
    const QList<Overzicht> overzichten = {
        {"B", QString(), false, QString(), false},
        {"B", QStringLiteral("NL01"), false, QString(), false},
        {"B", QString(), true, QString(), false},
        {"B", QStringLiteral("NL02"), true, QString(), false},
        {"B", QString(), false, QStringLiteral("Boekstuknr"), false},
        {"B", QString(), false, QStringLiteral("Datum"), true},
        {"B", QStringLiteral("NL01"), false, QStringLiteral("BedragInclBTW"), false},
        {"B", QString(), false, QStringLiteral("Omschrijving"), true},
    };
    for (const Overzicht& o : overzichten) {
        const Zoekvraag vraag = *o.Zoekvraag_();
        const QList<int> ids = kopIds(vraag);
        // An empty view would pass the loop below without checking anything.
        ASSERT_FALSE(ids.isEmpty()) << vraag.sql.toStdString();
        // Saldo_Tot_Regel must equal the grid sum, rounded by Locale::Afronden, for every row
        // shown.
        for (int id : ids)
            EXPECT_DOUBLE_EQ(o.Saldo_Tot_Regel(id), Locale::Afronden(doorlopen(vraag, id)))
                << vraag.sql.toStdString() << " regel " << id;
        // A line the grid does not show has no running balance.
        const int giro = db().waarde(QStringLiteral("SELECT KopId FROM tblKop WHERE Dagboektype = 'G'")).toInt();
        EXPECT_EQ(o.Saldo_Tot_Regel(giro), 0);
    }
}

TEST_F(BankgiroLogica, DeQueryFiltertEnSorteertMetGebondenWaarden)
{
    vullen();
    // Its own account holds a quote and text that would widen the WHERE clause if it were spliced
    // into the SQL.
    const int onjuist = lijn("B", 9, "2013-02-01", 1, 0, "x' OR '1'='1");
    // An own account with a quote is a value, not part of the query.
    EXPECT_EQ(kopIds(*Overzicht{"B", QStringLiteral("x' OR '1'='1"), false, QString(), false}.Zoekvraag_()),
              QList<int>{onjuist});
    // An account with no lines yields an empty result rather than all rows.
    EXPECT_EQ(kopIds(*Overzicht{"B", QStringLiteral("NL03"), false, QString(), false}.Zoekvraag_()), QList<int>{});
    // Only columns of the journal sort it.
    EXPECT_FALSE(Overzicht({"B", QString(), false, QStringLiteral("Datum; DROP TABLE tblKop"), false}).Zoekvraag_());
    EXPECT_FALSE(Overzicht({"B", QString(), false, QStringLiteral("Geen"), false}).Zoekvraag_());
}

TEST_F(BankgiroLogica, SaldoPerEigenRekeningEnZonderRegelsNul)
{
    vullen();
    struct Geval {
        const char* dagboek;
        QString rekening;
        double saldo;
    };
    // Null amounts count as 0: for NL01, 100 - 30.5 + 7 - 0.25 gives 76.25, and all bank lines
    // give 1064.25; the giro journal has no NL02 line, so that case is 0.
    const Geval gevallen[] = {
        {"B", Alles, 100 - 30.5 - 12 + 7 + 1000 - 0.25},
        {"B", QStringLiteral("NL01"), 100 - 30.5 + 7 - 0.25},
        {"B", QStringLiteral("NL02"), -12 + 1000},
        {"B", QStringLiteral("NL09"), 0},  // an account without lines
        {"G", QStringLiteral("NL02"), 0},
        {"G", Alles, 999},
    };
    for (const Geval& g : gevallen)
        EXPECT_DOUBLE_EQ(Saldo(QLatin1String(g.dagboek), g.rekening), g.saldo) << g.rekening.toStdString();
}

TEST_F(BankgiroLogica, HetVolgendeAfschriftnummerKomtVanDeLaatstToegevoegdeRegel)
{
    // With no bank lines the number is 20130001 and the date comes from vandaag().
    EXPECT_EQ(Volgende_Regel("B", vandaag()).boekstuknr, 20130001);
    EXPECT_EQ(Volgende_Regel("B", vandaag()).datum, QStringLiteral("15-03-2013"));
    lijn("B", 40, "2013-02-01", 1, 0, "NL01");
    // The next number is the last added number plus one, so 12 gives 13 with that line's date
    // 20-01-2013, although 40 is higher.
    lijn("B", 12, "2013-01-20", 1, 0, "NL02");  // added last: counts, not the highest number
    EXPECT_EQ(Volgende_Regel("B", vandaag()).boekstuknr, 13);
    EXPECT_EQ(Volgende_Regel("B", vandaag()).datum, QStringLiteral("20-01-2013"));
    // Its number 0 is taken as the last one, so the next is 1.
    lijn("B", 0, "2013-01-21", 1, 0, "NL02");  // imported, not yet numbered
    EXPECT_EQ(Volgende_Regel("B", vandaag()).boekstuknr, 1);
    // A last line with a Null number and date falls back to 20130001 and an empty date.
    lijn("B", QVariant(), QVariant(), 1, 0, "NL02");
    EXPECT_EQ(Volgende_Regel("B", vandaag()).boekstuknr, 20130001);
    EXPECT_EQ(Volgende_Regel("B", vandaag()).datum, QString());
    EXPECT_EQ(Volgende_Regel("G", vandaag()).boekstuknr, 20130001);
}

TEST_F(BankgiroLogica, AfschriftnummerAlleenEenGeheelGetal)
{
    const QString leeg = Teksten::Tekst_Factuurnr + Teksten::Tekst_Moet_Worden_Ingevuld;
    const QString onjuist = Teksten::Tekst_Factuurnr + Teksten::Tekst_Is_Onjuist;
    const QString nul = QStringLiteral("Bankafschriftnummer moet groter zijn dan 0.");
    struct Geval {
        const char* tekst;
        QString bank;
        QString giro;
    };
    // Spaces are trimmed, 2147483647 is the largest number accepted and one more is refused,
    // decimal and thousand separators are refused, and 0 is refused only in the bank journal.
    const Geval gevallen[] = {
        {"", leeg, leeg},           {"   ", leeg, leeg},         {" 12 ", {}, {}},
        {"0", nul, {}},             {"-1", onjuist, onjuist},    {"2147483647", {}, {}},
        {"2147483648", onjuist, onjuist}, {"12,5", onjuist, onjuist}, {"1.234", onjuist, onjuist},
        {"abc", onjuist, onjuist},
    };
    for (const Geval& g : gevallen) {
        // An empty Uitslag means the text passed; otherwise melding holds the message.
        const Uitslag bank = Controleer_Boekstuknr(Bank(), QLatin1String(g.tekst));
        const Uitslag giro = Controleer_Boekstuknr(Giro(), QLatin1String(g.tekst));
        EXPECT_EQ(bank ? bank->melding : QString(), g.bank) << g.tekst;
        EXPECT_EQ(giro ? giro->melding : QString(), g.giro) << g.tekst;
    }
}

TEST_F(BankgiroLogica, BedragenVerplaatsenEnWordenGecontroleerd)
{
    const QString beide = QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!");
    const QString geen = QStringLiteral("Uitgave Incl. BTW/Ontvangst Incl. BTW moet worden ingevuld!");
    const QString ontvangstOnjuist = QStringLiteral("Ontvangst Incl. BTW is onjuist!");
    const QString uitgaveOnjuist = QStringLiteral("Uitgave Incl. BTW is onjuist!");
    struct Geval {
        const char* ontvangst;
        const char* uitgave;
        QString melding;
        Veld veld;
        const char* ontvangstNa;
        const char* uitgaveNa;
    };
    // A negative amount with the other field empty or 0 moves, made positive, to the other field
    // as 25,00. Two negatives stay as they are. A 0 does not count as filled for the both-filled
    // check, and an unreadable field is named in veld.
    const Geval gevallen[] = {
        {"-25", "", {}, Veld::Uitgave, "", "25,00"},
        {"0", "-25", {}, Veld::Uitgave, "25,00", ""},
        {"10", "5", beide, Veld::Uitgave, "10", "5"},
        {"10", "0", {}, Veld::Uitgave, "10", "0"},
        {"-10", "-5", {}, Veld::Uitgave, "-10", "-5"},
        {"0", "", {}, Veld::Uitgave, "0", ""},
        {"", "0", {}, Veld::Uitgave, "", "0"},
        {"", "", geen, Veld::Uitgave, "", ""},
        {"-", "", ontvangstOnjuist, Veld::Ontvangst, "-", ""},
        {"1,2,3", "", ontvangstOnjuist, Veld::Ontvangst, "1,2,3", ""},
        {"", "x", uitgaveOnjuist, Veld::Uitgave, "", "x"},
        {"1.234,56", "", {}, Veld::Uitgave, "1.234,56", ""},
    };
    for (const Geval& g : gevallen) {
        QString ontvangst = QLatin1String(g.ontvangst);
        QString uitgave = QLatin1String(g.uitgave);
        // Both strings are passed by reference, since the check may move an amount from one to the
        // other.
        const Uitslag u = Controleer_Bedragen(ontvangst, uitgave);
        EXPECT_EQ(u ? u->melding : QString(), g.melding) << g.ontvangst << " / " << g.uitgave;
        if (u) {
            EXPECT_EQ(u->veld, g.veld) << g.ontvangst << " / " << g.uitgave;
        }
        EXPECT_EQ(ontvangst, QLatin1String(g.ontvangstNa)) << g.ontvangst << " / " << g.uitgave;
        EXPECT_EQ(uitgave, QLatin1String(g.uitgaveNa)) << g.ontvangst << " / " << g.uitgave;
    }
}

TEST_F(BankgiroLogica, DatumEnBTWBedrag)
{
    // Eight digits are read as day, month and year and rewritten as dd-mm-yyyy.
    QString datum = QStringLiteral("31122024");
    EXPECT_FALSE(Controleer_Datum(datum));
    EXPECT_EQ(datum, QStringLiteral("31-12-2024"));
    // 31 February does not exist and is refused.
    QString februari = QStringLiteral("31022024");
    EXPECT_EQ(Controleer_Datum(februari)->melding, QStringLiteral("Datum is onjuist!"));
    QString leeg;
    EXPECT_EQ(Controleer_Datum(leeg)->melding, QStringLiteral("Datum moet worden ingevuld!"));
    EXPECT_EQ(Controleer_BTWBedrag(QString())->melding, QStringLiteral("Bedrag BTW moet worden ingevuld!"));
    EXPECT_FALSE(Controleer_BTWBedrag(QStringLiteral("0,00")));
}

TEST_F(BankgiroLogica, EenNieuweRegelKrijgtDeEnigeEigenRekening)
{
    const QString melding = QStringLiteral("Rekening  moet worden geselecteerd!");
    // No own account yet: "<Alles>" is refused, a typed account is taken.
    EXPECT_EQ(Controleer_Rekening("B", Alles)->melding, melding);
    EXPECT_EQ(Controleer_Rekening("B", QString())->melding, melding);
    EXPECT_FALSE(Controleer_Rekening("B", QStringLiteral("NL77")));
    EXPECT_EQ(Rekening_Nieuwe_Regel("B", QStringLiteral("NL77")), QStringLiteral("NL77"));
    lijn("B", 1, "2013-01-01", 1, 0, "NL01");
    // With exactly one own account, <Alles> is accepted and a new line gets that account, even
    // when another account is typed.
    EXPECT_FALSE(Controleer_Rekening("B", Alles));
    EXPECT_EQ(Rekening_Nieuwe_Regel("B", Alles), QStringLiteral("NL01"));
    EXPECT_EQ(Rekening_Nieuwe_Regel("B", QStringLiteral("NL02")), QStringLiteral("NL01"));
    lijn("B", 2, "2013-01-01", 1, 0, "NL02");
    // A second account makes <Alles> ambiguous again, and from then on the typed account is kept.
    EXPECT_EQ(Controleer_Rekening("B", Alles)->melding, melding);
    EXPECT_EQ(Rekening_Nieuwe_Regel("B", QStringLiteral("NL02")), QStringLiteral("NL02"));
    EXPECT_EQ(Rekeningen("B"), (QStringList{QStringLiteral("NL01"), QStringLiteral("NL02")}));
    // The other journal's accounts do not count.
    EXPECT_EQ(Controleer_Rekening("G", Alles)->melding, melding);
}

TEST_F(BankgiroLogica, DeIngevoegdeRegel)
{
    // The fields run as number, date, description, receipt, expense, ledger account, VAT code, VAT
    // amount and own account.
    const std::optional<int> id =
        Toevoegen("G", {QStringLiteral(" 12 "), QStringLiteral("01-02-2013"), QStringLiteral("Huur \"kantoor\""),
                        QString(), QStringLiteral("1.234,56"), QStringLiteral("4000"), QStringLiteral("7"),
                        QStringLiteral("214,26"), QStringLiteral("NL01")});
    ASSERT_TRUE(id);
    // The number is trimmed, the date is stored as yyyy-mm-dd, the empty receipt as 0 and 1.234,56
    // as 1234.56; the quotes are kept, Bankrekeningnr is 0 and the own account goes to Hoofdreknr.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                   "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, "
                                   "NummerDeb, NummerCred, Factuurnr, Hoofdreknr FROM tblKop WHERE KopId = ?"),
                    {*id}),
              QStringList{QStringLiteral("12|G|2013-02-01|0|1234.56|Huur \"kantoor\"|4000|7|214.26|0|1|0|0|0|NL01")});
    // A value that does not read writes nothing.
    EXPECT_FALSE(Toevoegen("G", {QStringLiteral("12,5"), QStringLiteral("01-02-2013"), QString(), QString(),
                                 QStringLiteral("1"), QStringLiteral("4000"), QStringLiteral("7"), QStringLiteral("0"),
                                 QStringLiteral("NL01")}));
    // Only the first insert is in tblKop, so the refused line left no partial row.
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop")).toInt(), 1);
}

}  // namespace
