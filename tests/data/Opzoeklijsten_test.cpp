// The picker's lists: which rows each query finds and in what order, what
// counts as an open invoice, searches that take the typed text literally,
// and the column widths that follow from the grid's width.
#include "DataTest.h"

#include "data/Opzoeklijsten.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Fixture over DataTest that empties the lists, VAT codes, relations and journal lines, so every
// expected list holds only rows the test inserts.
class OpzoeklijstenTest : public DataTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first so that db() is ready for the deletes.
        DataTest::SetUp();
        for (const char* tabel : {"tblLijst", "tblBTW", "tblRelatie", "tblKop"})
            db().uitvoeren(QStringLiteral("DELETE FROM ") + QLatin1String(tabel));
    }

    // One field of every row the query finds, as text.
    static QStringList kolom(const Zoekvraag& vraag, const char* veld)
    {
        // Runs the built SQL with its bound values, as the picker would.
        QSqlQuery query = db().uitvoeren(vraag.sql, vraag.waarden);
        QStringList uit;
        while (query.next())
            uit << query.value(QLatin1String(veld)).toString();
        return uit;
    }

    // The field names of the query's result, in order: what the grid will be given.
    static QStringList velden(const Zoekvraag& vraag)
    {
        const QSqlRecord record = db().uitvoeren(vraag.sql, vraag.waarden).record();
        QStringList uit;
        for (int i = 0; i < record.count(); ++i)
            uit << record.fieldName(i);
        return uit;
    }

    // A ledger account: a tblLijst row named Grootboekrekening with VAT code 2, in administration
    // 1 unless told otherwise.
    static void rekening(int nummer, const QString& omschrijving, int klantnr = 1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                      "VALUES ('Grootboekrekening', ?, ?, 2, ?)"),
                       {nummer, omschrijving, klantnr});
    }

    // The tests use rol 0 for debtors and 1 for creditors.
    static void relatie(int nummer, const QString& naam, int rol, int klantnr = 1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"),
                       {nummer, naam, rol, klantnr});
    }

    // An invoice line of a debtor ("V") or creditor ("I").
    static void factuurregel(const QString& boek, int boekstuknr, int nummer, const QString& datum, double bedrag,
                             const QString& omschrijving = QString(), int klantnr = 1)
    {
        // Boekstuknr serves as the invoice number and Nummer as the relation's number.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, BedragInclBTW, "
                                      "Omschrijving, Klantnr) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {boek, boekstuknr, nummer, datum, bedrag, omschrijving, klantnr});
    }

    // Each column as "veld=breedte", so a mismatch shows the whole layout at once.
    static QStringList kolombreedtes(const QList<Grid::Kolom>& indeling)
    {
        QStringList uit;
        for (const Grid::Kolom& k : indeling)
            uit << k.veld + QLatin1Char('=') + QString::number(k.breedte);
        return uit;
    }
};

TEST_F(OpzoeklijstenTest, GrootboekrekeningenOpNummerEnZoekenInDeOmschrijving)
{
    rekening(4000, QStringLiteral("Huur"));
    rekening(800, QStringLiteral("Inventaris"));
    rekening(4000, QStringLiteral("Huur garage"));
    // Administration 2's account, never listed.
    rekening(1000, QStringLiteral("Kas"), 2);
    // A tblLijst row with another Naam but a matching description; it must not appear as an
    // account.
    db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                                  "VALUES ('Omschrijving', 1, 'Huur', 1)"));

    const Zoekvraag lijst = Opzoeklijsten::Grootboekrekeningen();
    // Numbers sort as numbers, 800 before 4000, where text order would put "4000" first;
    // administration 2 and the non-account row are absent.
    EXPECT_EQ(kolom(lijst, "WaardeNum"), QStringList({"800", "4000", "4000"}));
    EXPECT_EQ(kolom(lijst, "Omschrijving"), QStringList({"Inventaris", "Huur", "Huur garage"}));
    // LijstId is the first field of the result.
    EXPECT_EQ(velden(lijst).first(), QStringLiteral("LijstId"));

    // "UUR" finds "Huur" and "Huur garage": the search ignores case and matches anywhere in the
    // description.
    EXPECT_EQ(kolom(Opzoeklijsten::Grootboekrekeningen_Zoeken(QStringLiteral("UUR")), "Omschrijving"),
              QStringList({"Huur", "Huur garage"}));
    // "gar" finds only "Huur garage".
    EXPECT_EQ(kolom(Opzoeklijsten::Grootboekrekeningen_Zoeken(QStringLiteral("gar")), "WaardeNum"),
              QStringList({"4000"}));
    // An empty search lists all three accounts of administration 1.
    EXPECT_EQ(kolom(Opzoeklijsten::Grootboekrekeningen_Zoeken(QString()), "WaardeNum").size(), 3);
}

TEST_F(OpzoeklijstenTest, ZoektekstWordtLetterlijkGezocht)
{
    rekening(1, QStringLiteral("Rente 5% lening"));
    // Differs from the account before it only where a literal percent sign and a wildcard would.
    rekening(2, QStringLiteral("Rente 50 lening"));
    rekening(3, QStringLiteral("Auto's"));
    rekening(4, QStringLiteral("Kosten_bank"));
    // Matches "Kosten_bank" only if "_" were a single-character wildcard.
    rekening(5, QStringLiteral("Kostenxbank"));
    rekening(6, QStringLiteral("Map\\archief"));
    rekening(7, QStringLiteral("Huur [oud]"));
    rekening(8, QStringLiteral("Vaak * en ?"));

    // Each case gives typed text and the account numbers it must find: "5%" finds only 1, not 2's
    // "50"; "_" finds 4, not 5; "[oud]" finds only 7; "' OR 1=1 --" finds nothing; "%" alone finds
    // only 1.
    const struct {
        const char* tekst;
        QStringList nummers;
    } gevallen[] = {
        {"5%", {"1"}},         {"'", {"3"}},       {"o's", {"3"}},     {"_", {"4"}},
        {"n_b", {"4"}},        {"\\", {"6"}},      {"[oud]", {"7"}},   {"[", {"7"}},
        {"*", {"8"}},          {"?", {"8"}},       {"' OR 1=1 --", {}}, {"%", {"1"}},
    };
    for (const auto& geval : gevallen) {
        const QString tekst = QString::fromUtf8(geval.tekst);
        EXPECT_EQ(kolom(Opzoeklijsten::Grootboekrekeningen_Zoeken(tekst), "WaardeNum"), geval.nummers) << geval.tekst;
        // The other three searches get the same texts and must run without throwing; their results
        // are not checked here.
        EXPECT_NO_THROW(kolom(Opzoeklijsten::BTWCodes_Zoeken(tekst), "BTWCode")) << geval.tekst;
        EXPECT_NO_THROW(kolom(Opzoeklijsten::Relaties_Zoeken(tekst, 0), "Nummer")) << geval.tekst;
        EXPECT_NO_THROW(kolom(Opzoeklijsten::Facturen_Zoeken(tekst, 0, 12), "Boekstuknr")) << geval.tekst;
    }
}

TEST_F(OpzoeklijstenTest, BTWCodesInTekstvolgorde)
{
    // Codes stored as text and inserted out of order.
    for (const char* code : {"95", "2", "9", "10", "91"})
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWCode, Omschrijving, BTWPct, Klantnr) VALUES (?, ?, 21, 1)"),
                       {QLatin1String(code), QStringLiteral("Code ") + QLatin1String(code)});
    // Another administration's code, never listed.
    db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWCode, Omschrijving, Klantnr) VALUES ('1', 'Ander', 2)"));

    // Text order puts "10" before "2" and "9" before "91"; numeric order would start with 2 and 9.
    EXPECT_EQ(kolom(Opzoeklijsten::BTWCodes(), "BTWCode"), QStringList({"10", "2", "9", "91", "95"}));
    // "code 9" matches "Code 9", "Code 91" and "Code 95" regardless of case; "Code 2" and "Code
    // 10" do not contain it.
    EXPECT_EQ(kolom(Opzoeklijsten::BTWCodes_Zoeken(QStringLiteral("code 9")), "BTWCode"),
              QStringList({"9", "91", "95"}));
}

TEST_F(OpzoeklijstenTest, DebiteurenEnCrediteurenBlijvenGescheiden)
{
    relatie(20, QStringLiteral("Jansen Crediteur"), 1);
    relatie(12, QStringLiteral("Jansen"), 0);
    relatie(3, QStringLiteral("Pietersen"), 0);
    relatie(5, QStringLiteral("Jansen elders"), 0, 2);

    // Debtors in number order, 3 before 12; creditor 20 and administration 2's 5 are absent.
    EXPECT_EQ(kolom(Opzoeklijsten::Relaties(0), "Nummer"), QStringList({"3", "12"}));
    EXPECT_EQ(kolom(Opzoeklijsten::Relaties(1), "Nummer"), QStringList({"20"}));
    // Among debtors "jans" finds only 12: "Jansen elders" is in administration 2 and "Jansen
    // Crediteur" is a creditor.
    EXPECT_EQ(kolom(Opzoeklijsten::Relaties_Zoeken(QStringLiteral("jans"), 0), "Nummer"), QStringList({"12"}));
    EXPECT_EQ(kolom(Opzoeklijsten::Relaties_Zoeken(QStringLiteral("jans"), 1), "Nummer"), QStringList({"20"}));
}

TEST_F(OpzoeklijstenTest, OpenstaandeFacturenVanEenDebiteur)
{
    // Invoice 100: two lines of one date, unpaid.
    factuurregel("V", 100, 12, "2012-03-01", 100.00, "Zadel");
    factuurregel("V", 100, 12, "2012-03-01", 21.00, "Band");
    // Invoice 101: partly paid by a bank line of debtor 12.
    factuurregel("V", 101, 12, "2012-03-02", 500.00, "Fiets");
    // A payment of only 1 against 500.
    regel({.dagboektype = "B", .datum = "2012-04-01", .ontvangen = 1.0, .nummerDeb = 12, .factuurnr = 101});
    // Invoice 102: paid in cash.
    factuurregel("V", 102, 12, "2012-03-03", 50.00);
    regel({.dagboektype = "K", .datum = "2012-04-01", .ontvangen = 50.0, .nummerDeb = 12, .factuurnr = 102});
    // Invoice 103: paid by giro.
    factuurregel("V", 103, 12, "2012-03-04", 60.00);
    regel({.dagboektype = "G", .datum = "2012-04-01", .ontvangen = 60.0, .nummerDeb = 12, .factuurnr = 103});
    // Invoice 104: named by another debtor's payment, by a payment in
    // another administration and by a sales line: still open.
    factuurregel("V", 104, 12, "2012-03-05", 70.00);
    regel({.dagboektype = "B", .datum = "2012-04-01", .ontvangen = 70.0, .nummerDeb = 13, .factuurnr = 104});
    regel({.dagboektype = "B", .datum = "2012-04-01", .ontvangen = 70.0, .nummerDeb = 12, .factuurnr = 104,
           .klantnr = 2});
    regel({.dagboektype = "V", .datum = "2012-04-01", .ontvangen = 70.0, .nummerDeb = 12, .factuurnr = 104});
    // Invoice 105: two dates, two rows.
    factuurregel("V", 105, 12, "2012-03-06", 10.00, "b");
    // Same invoice on a later date, so it forms its own row.
    factuurregel("V", 105, 12, "2012-03-07", 20.00, "a");
    // A payment without an invoice number hides nothing.
    db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, NummerDeb, Factuurnr, Klantnr) "
                                  "VALUES ('B', 12, NULL, 1)"));
    // Not debtor 12's: another debtor, a purchase of a creditor 12, another
    // administration.
    factuurregel("V", 200, 13, "2012-03-01", 1.00);
    factuurregel("I", 300, 12, "2012-03-01", 1.00);
    factuurregel("V", 400, 12, "2012-03-01", 1.00, QString(), 2);

    // The first argument picks debtors (0) or creditors (1), as the creditor test shows; the
    // second is the relation number.
    const Zoekvraag vraag = Opzoeklijsten::Openstaande_Facturen(0, 12);
    EXPECT_EQ(velden(vraag), QStringList({"Boekstuknr", "Datum", "Nummer", "Tot_Bedrag", "Omschrijving_Kort"}));
    // Highest invoice first; 101, 102 and 103 are gone because a B, K or G line of debtor 12 names
    // them, even 101 with 1 paid of 500; 104 stays, since its naming lines are another debtor's,
    // administration 2's or journal V's.
    EXPECT_EQ(kolom(vraag, "Boekstuknr"), QStringList({"105", "105", "104", "100"}));
    // Invoice 100's two lines of one date form one row: 100 + 21 = 121.
    EXPECT_EQ(kolom(vraag, "Tot_Bedrag").last(), QStringLiteral("121"));
    EXPECT_EQ(kolom(vraag, "Omschrijving_Kort").last(), QStringLiteral("Band"));
    // The two rows of 105 come first but their mutual order is not fixed, so their dates are
    // sorted before the comparison.
    QStringList datums = kolom(vraag, "Datum").mid(0, 2);
    datums.sort();
    EXPECT_EQ(datums, QStringList({"2012-03-06", "2012-03-07"}));

    // The search lists lines, paid or not.
    EXPECT_EQ(kolom(Opzoeklijsten::Facturen_Zoeken(QStringLiteral("ZA"), 0, 12), "Boekstuknr"), QStringList({"100"}));
    // 101 is found although it is no longer open.
    EXPECT_EQ(kolom(Opzoeklijsten::Facturen_Zoeken(QStringLiteral("fiets"), 0, 12), "Boekstuknr"),
              QStringList({"101"}));
    // Cleared, it finds every line of the debtor, also those without a
    // description.
    EXPECT_EQ(kolom(Opzoeklijsten::Facturen_Zoeken(QString(), 0, 12), "Boekstuknr"),
              QStringList({"105", "105", "104", "103", "102", "101", "100", "100"}));
}

TEST_F(OpzoeklijstenTest, OpenstaandeFacturenVanEenCrediteur)
{
    factuurregel("I", 7, 20, "2012-05-01", 30.00);
    factuurregel("I", 8, 20, "2012-05-02", 40.00);
    // A sales line of debtor 20 under the same number as the creditor.
    factuurregel("V", 9, 20, "2012-05-02", 40.00);
    // A payment to creditor 20 closes 7; a receipt of debtor 20 naming 8
    // does not.
    regel({.dagboektype = "B", .datum = "2012-06-01", .betaald = 30.0, .nummerCred = 20, .factuurnr = 7});
    regel({.dagboektype = "B", .datum = "2012-06-01", .ontvangen = 40.0, .nummerDeb = 20, .factuurnr = 8});

    // Creditor view: only 8 is open; the creditor payment closes 7, and the debtor receipt naming
    // 8 does not close the purchase.
    EXPECT_EQ(kolom(Opzoeklijsten::Openstaande_Facturen(1, 20), "Boekstuknr"), QStringList({"8"}));
    // Debtor view: 9 is open, because the receipt names invoice 8, not 9.
    EXPECT_EQ(kolom(Opzoeklijsten::Openstaande_Facturen(0, 20), "Boekstuknr"), QStringList({"9"}));
    EXPECT_EQ(kolom(Opzoeklijsten::Facturen_Zoeken(QString(), 1, 20), "Boekstuknr"), QStringList({"8", "7"}));
}

TEST_F(OpzoeklijstenTest, KolombreedtesVolgenDeGrid)
{
    // Each case is a layout for a grid width, its column widths and the window width; in every
    // case the window is the widths' sum plus 900, e.g. 1000 + 4000 + 1000 + 900 = 6900 and 1500 +
    // 3750 + 900 = 6150, and a wider grid changes only the description or name column.
    const struct {
        QList<Grid::Kolom> indeling;
        QStringList breedtes;
        int venster;
    } gevallen[] = {
        {Opzoeklijsten::Grootboekrekeningen_Indeling(6000), {"WaardeNum=1000", "Omschrijving=4000", "BTWCode=1000"}, 6900},
        {Opzoeklijsten::Grootboekrekeningen_Indeling(9000), {"WaardeNum=1000", "Omschrijving=6130", "BTWCode=1000"}, 9030},
        {Opzoeklijsten::BTWCodes_Indeling(6000), {"BTWCode=1000", "Omschrijving=4000", "BTWPct=1000"}, 6900},
        {Opzoeklijsten::BTWCodes_Indeling(9000), {"BTWCode=1000", "Omschrijving=6130", "BTWPct=1000"}, 9030},
        {Opzoeklijsten::Relaties_Indeling(5000, 0), {"Nummer=1500", "Naam=3750"}, 6150},
        {Opzoeklijsten::Relaties_Indeling(5000, 1), {"Nummer=1500", "Naam=3600", "Bankrekeningnr=2000"}, 8000},
        {Opzoeklijsten::Relaties_Indeling(2000, 1), {"Nummer=1500", "Naam=1750", "Bankrekeningnr=2000"}, 6150},
        {Opzoeklijsten::Openstaande_Facturen_Indeling(9000, 0),
         {"Boekstuknr=1000", "Datum=1000", "Nummer=1000", "Tot_Bedrag=1500", "Omschrijving_Kort=2000"}, 7400},
        {Opzoeklijsten::Openstaande_Facturen_Indeling(12000, 1),
         {"Boekstuknr=1000", "Datum=1000", "Nummer=1000", "Tot_Bedrag=1500", "Omschrijving_Kort=3670"}, 9070},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(kolombreedtes(geval.indeling), geval.breedtes);
        // The expected widths go into the failure message to show which case failed.
        EXPECT_EQ(Opzoeklijsten::Vensterbreedte(geval.indeling), geval.venster) << geval.breedtes.join(' ').toStdString();
    }
}

TEST_F(OpzoeklijstenTest, BijschriftenEnFormaten)
{
    const QList<Grid::Kolom> grootboek = Opzoeklijsten::Grootboekrekeningen_Indeling(9000);
    // Captions are compared with their trailing space, exactly as the grid shows them.
    EXPECT_EQ(grootboek[0].bijschrift, QStringLiteral("Gr.boek.rek "));
    // The account number is shown with at least four digits.
    EXPECT_EQ(grootboek[0].opmaak, QStringLiteral("0000"));
    EXPECT_EQ(grootboek[2].bijschrift, QStringLiteral("BTW-Code "));
    // The VAT percentage is shown with one decimal.
    EXPECT_EQ(Opzoeklijsten::BTWCodes_Indeling(9000)[2].opmaak, QStringLiteral("0.0"));
    EXPECT_EQ(Opzoeklijsten::Relaties_Indeling(9000, 1)[2].bijschrift, QStringLiteral("BankRekeningnummer"));
    // For debtors the relation column is captioned Deb.Nr.
    EXPECT_EQ(Opzoeklijsten::Openstaande_Facturen_Indeling(9000, 0)[2].bijschrift, QStringLiteral("Deb.Nr"));

    const QList<Grid::Kolom> zoeken = Opzoeklijsten::Facturen_Zoeken_Indeling(9000, 1);
    QStringList velden;
    for (const Grid::Kolom& k : zoeken)
        velden << k.veld;
    // The search layout has eight fields, more than the open-invoice list.
    EXPECT_EQ(velden, QStringList({"Boekstuknr", "Datum", "Nummer", "BedragInclBTW", "Grootboekrekening", "BTWCode",
                                   "BTWBedrag", "Omschrijving"}));
    // For creditors the same column is Cred.Nr.
    EXPECT_EQ(zoeken[2].bijschrift, QStringLiteral("Cred.Nr"));
    // Amounts are shown with thousands grouping and two decimals.
    EXPECT_EQ(zoeken[3].opmaak, QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(zoeken[6].bijschrift, QStringLiteral("Bedrag BTW "));
}

}  // namespace
