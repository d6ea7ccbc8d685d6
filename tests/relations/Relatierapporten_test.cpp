// The standard templates of the relation lists, printed as the relation
// overview prints them.
#include "common/TalloTest.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "platform/Rapport.h"

#include <QDir>
#include <QFile>

namespace {

// Builds administration 12 with relations of its own and one of administration 13, plus a role-3
// row in the central database, so each template's selection can be checked for what it leaves out.
class RelatierapportenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        // The debtor print expects this name as its first line. The administrations print expects
        // it as row 12, after the row numbered 3 inserted below, so that list is ordered by
        // number.
        Administratie_Maken(12, QStringLiteral("Bakkerij \"De Korf\""));
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (3, 'Aannemer', 3, 0)"));
        // Inserts into the administration database, unlike the central insert above. A bank value
        // of 0 is expected to print as an empty field, as row 1002 shows.
        const auto relatie = [](int nummer, const char* naam, int rol, int klantnr, double bank) {
            Init::Database_Administratie.uitvoeren(
                QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {nummer, QString::fromUtf8(naam), rol, klantnr, bank});
        };
        // Relation 1002 goes in before 1001, so the expected output proves the report orders by
        // Nummer rather than by insertion.
        relatie(1002, "Zuidema", 0, 12, 0);
        relatie(1001, "Bakker", 0, 12, 123456789);
        relatie(2001, "Groothandel", 1, 12, 987654321);
        // Klantnr 13 is another administration, so the Klantnr part of the selection must leave
        // this row out of the debtor list.
        relatie(1003, "Van een andere administratie", 0, 13, 0);
    }

    // Prints as the overview does for the role digit r.
    QStringList afdrukken(int rol)
    {
        Rapport::Verzoek v;
        v.map = Init::Map_Overzichten;
        // The fixed date is expected back as "15-03-2024" on the fourth printed line.
        v.datum = QDate(2024, 3, 15);
        // Role 3 reads the central database with an empty ADMINISTRATIE formula, so its first
        // printed line is empty.
        if (rol == 3) {
            v.sjabloon = QStringLiteral("administraties.rpt");
            v.formules = {{QStringLiteral("ADMINISTRATIE"), QString()}};
            v.selectie = QStringLiteral("{tblRelatie.Rol}=3");
            v.database = &Init::Database_Centraal;
        } else {
            v.sjabloon = rol == 0 ? QStringLiteral("debiteuren.rpt") : QStringLiteral("crediteuren.rpt");
            v.formules = {{QStringLiteral("ADMINISTRATIE"), Relatie::Naam_Administratie(Init::Klantnr)}};
            // For role 1 and Klantnr 12 this reads "{tblRelatie.Rol}=1 AND
            // {tblRelatie.Klantnr}=12".
            v.selectie = QStringLiteral("{tblRelatie.Rol}=%1 AND {tblRelatie.Klantnr}=%2").arg(rol).arg(Init::Klantnr);
            v.database = &Init::Database_Administratie;
        }
        // Clearing first makes first() below the document of this print, not of an earlier call.
        rapporten.documenten.clear();
        EXPECT_TRUE(Rapport::Afdrukken(v)) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(QFile::exists(QDir(Init::Map_Overzichten).filePath(v.sjabloon)));
        // An empty list makes the comparisons fail cleanly instead of calling first() on nothing.
        return rapporten.documenten.isEmpty() ? QStringList()
                                              : rapporten.documenten.first()->Tekst().split(QLatin1Char('\n'));
    }
};

TEST_F(RelatierapportenTest, DeDrieLijstenDrukkenHunRelatiesOpNummer)
{
    EXPECT_EQ(afdrukken(0), (QStringList{QStringLiteral("Bakkerij \"De Korf\""), QStringLiteral("Debiteuren"),
                                         QString(), QStringLiteral("15-03-2024"),
                                         QStringLiteral("Nummer\tNaam\tBankrekeningnummer"),
                                         QStringLiteral("1001\tBakker\t123456789"),
                                         QStringLiteral("1002\tZuidema\t")}));
    // Each call prints anew, so calling afdrukken twice yields two separate documents; mid(1, 1)
    // keeps only the title line.
    EXPECT_EQ(afdrukken(1).mid(1, 1), QStringList{QStringLiteral("Crediteuren")});
    EXPECT_EQ(afdrukken(1).mid(4), (QStringList{QStringLiteral("Nummer\tNaam\tBankrekeningnummer"),
                                                QStringLiteral("2001\tGroothandel\t987654321")}));
    // The administrations come from the main database, whatever Klantnr is.
    EXPECT_EQ(afdrukken(3), (QStringList{QString(), QStringLiteral("Administraties"), QString(),
                                         QStringLiteral("15-03-2024"), QStringLiteral("Nummer\tNaam"),
                                         QStringLiteral("3\tAannemer"),
                                         QStringLiteral("12\tBakkerij \"De Korf\"")}));
    // No call may have raised any message, not even a warning.
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

}  // namespace
