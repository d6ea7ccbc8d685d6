// Bank and giro journals of more than one own account: an entry is one
// account's statement, and its total is that account's; a journal of one
// own account is written as it always was.
#include "ExportTest.h"

#include "core/Bijwerken.h"

#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_AccountView.h"
#include "export/formats/Export_Exact.h"

using namespace Export;

namespace {

class RekeningenTest : public ExportTest {
protected:
    static void bankregel(const QString& type, const QVariant& nummer, const QString& datum, const QString& rekening,
                          const QString& omschrijving, double ontvangen, double betaald)
    {
        regel({{"Dagboektype", type}, {"Boekstuknr", nummer}, {"Datum", datum}, {"Hoofdreknr", rekening},
               {"Omschrijving", omschrijving}, {"Grootboekrekening", 1300}, {"BedragInclBTW", ontvangen},
               {"BedragInclBTWUitgave", betaald}, {"BTWCode", 0}, {"BTWBedrag", 0.0},
               {"Bankrekeningnr", 123456789.0}});
    }
};

// One own account: statements that share a date, a statement whose lines
// lie on both sides of another by date, a line without a number, lines of
// the statements outside the month and in the year before.
TEST_F(RekeningenTest, EenRekeningBlijftByteVoorByteGelijk)
{
    dagboek("B", "20", "517852257");
    const QString r = QStringLiteral("517852257");
    bankregel("B", 1, "2011-12-30", r, "vorig jaar", 999.0, 0.0);
    bankregel("B", 1, "2012-01-18", r, "huur", 0.0, 1234.56);
    bankregel("B", 2, "2012-01-18", r, "rente", 0.05, 0.0);
    bankregel("B", 1, "2012-01-18", r, "omzet", 100.0, 0.0);
    bankregel("B", QVariant(), "2012-01-19", r, "zonder nummer", 1.0, 0.0);
    bankregel("B", 1, "2012-01-20", r, "nog een", 10.0, 0.0);
    bankregel("B", 3, "2012-01-31", r, "kosten", 0.0, 2.5);
    bankregel("B", 3, "2012-02-04", r, "februari", 7.0, 0.0);
    const struct {
        Schrijver schrijver;
        const char* naam;
    } schrijvers[] = {
        {Export_Exact_Kas_Bank_Giro, "exact"},
        {Export_Globe_Kas_Bank_Giro, "globe"},
        {Export_Server_Kas_Bank_Giro, "server"},
        {Export_AFAS_Kas_Bank_Giro, "afas"},
        {Export_AccountView_Kas_Bank_Giro, "accountview"},
    };
    QByteArray alles;
    for (const auto& s : schrijvers) {
        alles += Run(s.schrijver, maand("B", 1, "Januari"), s.naam);
        alles += Run(s.schrijver, jaar("B"), s.naam);
    }
    EXPECT_EQ(alles, verwacht("een_rekening.txt"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// Two own accounts, 517852257 (statement 1: paid 1234.56 and received
// 100.00; statement 2 in February: received 0.05) and 417164300
// (statement 1: received 50.00), in the bank and in the giro journal; the
// lines stored mixed, with both statements 1 on one date, on two dates, and
// with one account's statement on both sides of the other's by date. Each
// account's statement is one entry with its own total, the accounts one
// after the other; AccountView gives each its header record.
TEST_F(RekeningenTest, ElkeRekeningHeeftEigenAfschriften)
{
    const struct {
        const char* betaald;   // 517852257, statement 1
        const char* ontvangen; // 517852257, statement 1
        const char* ander;     // 417164300, statement 1
    } data[] = {
        {"2012-01-18", "2012-01-18", "2012-01-18"},
        {"2012-01-18", "2012-01-18", "2012-01-19"},
        {"2012-01-18", "2012-01-20", "2012-01-19"},
    };
    const struct {
        Schrijver schrijver;
        int velden;
    } leden[] = {
        {Export_Exact_Kas_Bank_Giro, 39},
        {Export_Globe_Kas_Bank_Giro, 40},
        {Export_Server_Kas_Bank_Giro, 40},
    };
    for (const char* type : {"B", "G"}) {
        for (const auto& d : data) {
            SCOPED_TRACE(QString("%1 %2 %3 %4").arg(type, d.betaald, d.ontvangen, d.ander).toStdString());
            db().uitvoeren("DELETE FROM tblKop");
            db().uitvoeren("DELETE FROM tblDagboeknummer");
            dagboek(type, "20", "517852257");
            dagboek(type, "21", "417164300");
            bankregel(type, 1, d.betaald, "517852257", "huur", 0.0, 1234.56);
            bankregel(type, 1, d.ander, "417164300", "storting", 50.0, 0.0);
            bankregel(type, 1, d.ontvangen, "517852257", "omzet", 100.0, 0.0);
            bankregel(type, 2, "2012-02-04", "517852257", "rente", 0.05, 0.0);

            for (const auto& lid : leden) {
                QStringList soorten, koppen;
                for (const QStringList& r : records(lid.schrijver(jaar(type)))) {
                    EXPECT_EQ(r.size(), lid.velden);
                    soorten << r[0];
                    if (r[0] == "0")
                        koppen << r[2] + "|" + r[5].trimmed() + "|" + r[12];
                }
                EXPECT_EQ(soorten.join(","), QString("0,1,0,1,2,0,1"));
                EXPECT_EQ(koppen, (QStringList{" 21|1|50.00", " 20|1|-1134.56", " 20|2|0.05"}));
            }
            QStringList koppen;
            const QString detail = Export_AccountView_Kas_Bank_Giro(jaar(type));
            for (const QStringList& r : records(QString(detail).replace("_DETAIL", "_HEADER")).mid(1))
                koppen << r[2] + "|" + r[5];
            EXPECT_EQ(koppen, (QStringList{"21|1", "20|1", "20|2"}));
            QStringList regels;
            for (const QStringList& r : records(detail).mid(1))
                regels << r[2] + "|" + r[5] + "|" + r[11];
            EXPECT_EQ(regels.mid(0, 1) + regels.mid(3), (QStringList{"21|1|50.00", "20|2|0.05"}));
            EXPECT_EQ(QSet<QString>(regels.begin() + 1, regels.begin() + 3),
                      (QSet<QString>{"20|1|-1234.56", "20|1|100.00"}));
        }
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// A giro account stored under three forms, each with a numbering of its
// own (statements 1, 2 and 3 as "0001234567"; 1 and 2 as "1234567" and 1 as
// its IBAN, on other dates), is one account after the upgrade at opening:
// every writer heads each entry with the total of its own lines, and no
// two entries of the account carry one number.
TEST_F(RekeningenTest, TweeNummeringenInEenGirorekening)
{
    dagboek("G", "05", "0001234567");
    bankregel("G", 1, "2012-01-05", "0001234567", "a1", 10.0, 0.0);
    bankregel("G", 2, "2012-02-05", "0001234567", "a2", 20.0, 0.0);
    bankregel("G", 3, "2012-03-05", "0001234567", "a3", 0.0, 30.0);
    bankregel("G", 1, "2012-01-20", "1234567", "b1", 0.0, 400.0);
    bankregel("G", 2, "2012-02-20", "1234567", "b2", 5.0, 0.0);
    bankregel("G", 2, "2012-02-21", "1234567", "b2", 2.5, 0.0);
    bankregel("G", 1, "2012-01-21", "NL12INGB0001234567", "c1", 1.0, 0.0);
    Bijwerken::Database_Bijwerken();

    const QStringList verwacht{"1|10.00", "4|-400.00", "6|1.00", "2|20.00", "5|7.50", "3|-30.00"};
    const struct {
        Schrijver schrijver;
        const char* naam;
        int bedrag;   // the field of the amount, from 0
        double teken; // a line's amount in the header's sense
    } leden[] = {
        {Export_Exact_Kas_Bank_Giro, "exact", 12, 1},
        {Export_Globe_Kas_Bank_Giro, "globe", 12, 1},
        {Export_Server_Kas_Bank_Giro, "server", 12, 1},
        {Export_AFAS_Kas_Bank_Giro, "afas", 10, -1},
    };
    for (const auto& lid : leden) {
        QStringList koppen;
        QList<double> regels;
        for (const QStringList& r : records(lid.schrijver(jaar("G")))) {
            bool regel = false;
            r[0].toInt(&regel);
            if (!regel)
                continue;  // a line of column names
            if (r[0] == "0") {
                koppen << r[5].trimmed() + "|" + r[lid.bedrag];
                regels << 0.0;
            } else {
                ASSERT_FALSE(regels.isEmpty()) << lid.naam;
                regels.last() += lid.teken * r[lid.bedrag].toDouble();
            }
        }
        EXPECT_EQ(koppen, verwacht) << lid.naam;
        QStringList sommen;
        for (int i = 0; i < regels.size(); ++i)
            sommen << koppen[i].section('|', 0, 0) + "|" + QString::number(regels[i], 'f', 2);
        EXPECT_EQ(sommen, verwacht) << lid.naam;
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

}  // namespace
