// Creating, activating, renumbering and deleting administrations.
#include "common/Afbreken.h"
#include "common/AlleenLezen.h"
#include "common/AndereWerkplek.h"
#include "common/KleineSchijf.h"
#include "common/Schijfweigering.h"
#include "common/Schrijffout.h"
#include "common/TalloTest.h"
#include "common/Verwijderweigering.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Onderbroken.h"
#include "platform/Bestandsopslag.h"
#include "platform/Databasebestand.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"
#include "platform/Vensters.h"
#include "platform/Werkteken.h"
#include "relations/Administraties.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A window with unsaved changes whose user keeps it open.
class Weigeraar : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

const bool vensters = [] {
    Vensters::Registreren(QStringLiteral("frmOpen"), [] { return new QWidget; });
    Vensters::Registreren(QStringLiteral("frmWeigert"), [] { return new Weigeraar; });
    return true;
}();

class AdministratiesTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
    }

    void TearDown() override
    {
        Init::Klok_Zetten({});
        controle.sluiten();
        TalloTest::TearDown();
    }

    // Opens the file of administration n for the checks.
    const Database& bestand(int nummer)
    {
        controle.openen(Init::Pad_Van_Administratie(nummer));
        return controle;
    }

    static void wachtwoordBeveiliging(int nummer)
    {
        Init::Installatie_Instellingen.Accountant_Variant = 1;
        Init::Installatie_Instellingen.Beveiligde_Administratie = nummer;
        Init::Installatie_Instellingen.Toegangswachtwoord_Hash = Wachtwoord_Hash_Maken(QStringLiteral("geheim1234"));
    }

    // The user types the text into the password prompt and presses OK; a
    // wrong text leaves the prompt, closed without the password.
    void wachtwoordTypen(const QString& tekst)
    {
        meldingen.modaleHandelingen << [tekst](QDialog* prompt) {
            prompt->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(tekst);
            prompt->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            return prompt->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }

    // The files in the folder of the administrations.
    static QStringList administratiebestanden()
    {
        return QDir(Init::Map_Administraties).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // No administration, as before the first one was made.
    void leegmaken()
    {
        controle.sluiten();
        Administratie::Geen_Huidige_Administratie();
        for (const QString& naam : administratiebestanden()) {
            if (naam != QLatin1String("00000000.mdb"))
                QFile::remove(Init::Map_Administraties + naam);
        }
        Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        meldingen.berichten.clear();
    }

    // Afresh: administration 3 with a journal line, and 1 as the current
    // one. Returns the key of 3's row.
    int drieMetEenRegelEnEen()
    {
        leegmaken();
        Administratie_Maken(3, QStringLiteral("Drie"));
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 3)"));
        Administratie_Maken(1, QStringLiteral("Een"));
        return relatieId(3);
    }

    // Drie renumbered to 2 and killed right after the main database named
    // the new number, then a line written into the old file aside. Returns
    // the key of the row.
    int oudBestandGewijzigdNaHernummeren()
    {
        const int id = drieMetEenRegelEnEen();
        EXPECT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: hoofddatabase bijgewerkt"),
                                   [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
        Database oud(QStringLiteral("oud"));
        oud.openen(Onderbroken::Hernummerd(3, 2));
        oud.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (2, 'V', 3)"));
        oud.sluiten();
        return id;
    }

    // Another workplace's write of a sales line in administration n through
    // the connection oud it opened earlier, as its next save does: the
    // failure it meets, none when it was written.
    static std::optional<DatabaseFout> schrijvenDoor(const Database& oud, int nummer)
    {
        try {
            Transactie transactie(oud);
            oud.uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Klantnr) VALUES ('V', ?)"), {nummer});
            transactie.bevestigen();
        } catch (const DatabaseFout& fout) {
            return fout;
        }
        return std::nullopt;
    }

    Database controle{QStringLiteral("controle")};
};

// --- Numbers --------------------------------------------------------------

TEST_F(AdministratiesTest, NummerVanTekst)
{
    const struct {
        const char* tekst;
        int nummer;
    } gevallen[] = {
        {"1", 1},           {" 42 ", 42}, {"00000007", 7}, {"99999999", 99999999}, {"0", 0},   {"00000000", 0},
        {"100000000", 0},   {"-1", 0},    {"+5", 0},       {"12a", 0},             {"1e3", 0}, {"", 0},
        {"1; DROP", 0},     {"../1", 0},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(Administraties::Nummer_Van_Tekst(QLatin1String(geval.tekst)), geval.nummer) << geval.tekst;
}

// --- Creation -------------------------------------------------------------

// The starting data of a first administration in each kind of installation.
TEST_F(AdministratiesTest, StartgegevensPerInstallatie)
{
    const struct {
        int variant;
        bool eigen;
        bool server;
        int btwCodes;
        int rekeningen;
        int relaties;  // besides the administration's own row
        int periode;
        const char* exportRij;  // ExactType|Email_Adres of row 'E'
    } gevallen[] = {
        {0, false, false, 6, 0, 0, 1, "0|"},
        {0, false, true, 6, 0, 0, 1, "0| "},
        {1, true, false, 7, 223, 52, 2, "2|"},
        {1, false, false, 7, 223, 52, 2, "5|export@kantoor.example"},
        {1, false, true, 7, 223, 52, 2, "5| "},
        {2, true, false, 6, 0, 0, 1, "1|"},
        {2, false, false, 6, 0, 0, 1, "5|export@kantoor.example"},
        {3, true, false, 6, 0, 0, 1, "2|"},
        {4, true, false, 6, 0, 0, 1, "3|"},
        {4, false, false, 6, 0, 0, 1, "5|export@kantoor.example"},
    };
    int nummer = 0;
    for (const auto& geval : gevallen) {
        ++nummer;
        SCOPED_TRACE(nummer);
        Init::Installatie_Instellingen.Accountant_Variant = geval.variant;
        Init::Installatie_Instellingen.Accountant_Eigen_Installatie = geval.eigen;
        Init::Installatie_Instellingen.Accountant_Email_Adres = QStringLiteral("export@kantoor.example");
        Init::Server_Installatie = geval.server;
        Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });
        // Each case is the first administration of its installation.
        Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));

        ASSERT_TRUE(Administraties::Aanmaken_Administratie(nummer, QStringLiteral("Bakkerij \"De Korf\"")));

        const Database& db = bestand(nummer);
        EXPECT_EQ(tel(db, QStringLiteral("tblBTW"), QStringLiteral("Klantnr = ?"), {nummer}), geval.btwCodes);
        EXPECT_EQ(tel(db, QStringLiteral("tblBTW")), geval.btwCodes);
        EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Grootboekrekening' AND Klantnr = ?"),
                      {nummer}),
                  geval.rekeningen);
        EXPECT_EQ(tel(db, QStringLiteral("tblRelatie"), QStringLiteral("Rol <> 3 AND Klantnr = ?"), {nummer}),
                  geval.relaties);
        EXPECT_FALSE(db.tabelBestaat(QStringLiteral("tblDagboeknummer")));  // the upgrade makes the journals

        EXPECT_EQ(rijen(db, QStringLiteral("SELECT Dagboektype, Grootboekrekening, BTWId, Periode, PeriodeStart, "
                                           "BoekjaarAfw, ExactType, Email_Adres FROM tblDefault "
                                           "WHERE Klantnr = ? AND Dagboektype IN ('V', 'I', 'K', 'B', 'G') "
                                           "ORDER BY rowid"),
                        {nummer}),
                  (QStringList{QStringLiteral("V|-1|-1|%1|%1|0|0| ").arg(geval.periode),
                               QStringLiteral("I|-1|-1|%1|%1|0|0| ").arg(geval.periode),
                               QStringLiteral("K|-1|-1|%1|%1|0|0| ").arg(geval.periode),
                               QStringLiteral("B|-1|-1|%1|%1|0|0| ").arg(geval.periode),
                               QStringLiteral("G|-1|-1|%1|%1|0|0| ").arg(geval.periode)}));
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT Periode FROM tblDefault WHERE Dagboektype = 'A' AND Klantnr = ?"),
                        {nummer}),
                  QStringList{QStringLiteral("2")});
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT ExactType, Email_Adres FROM tblDefault "
                                           "WHERE Dagboektype = 'E' AND Klantnr = ?"),
                        {nummer}),
                  QStringList{QLatin1String(geval.exportRij)});
        EXPECT_EQ(tel(db, QStringLiteral("tblDefault")), 7);

        EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam IN ('Maand', 'Kwartaal', 'Periode') "
                                                                     "AND Klantnr IS NULL")),
                  19);
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Naam = 'Maand' "
                                           "AND WaardeNum IN (1, 12)")),
                  (QStringList{QStringLiteral("1|Januari"), QStringLiteral("12|December")}));

        // The administration's own row, in its file and in the main database.
        const QString eigenRij = QStringLiteral("%1|Bakkerij \"De Korf\"|3|2013-03-05|0").arg(nummer);
        const QString eigenRijSql =
            QStringLiteral("SELECT Nummer, Naam, Rol, DatumNieuw, Klantnr FROM tblRelatie WHERE Rol = 3");
        EXPECT_EQ(rijen(db, eigenRijSql), QStringList{eigenRij});
        EXPECT_EQ(rijen(Init::Database_Centraal, eigenRijSql), QStringList{eigenRij});
        controle.sluiten();
    }
}

TEST_F(AdministratiesTest, BTWCodesVanDeEersteAdministratie)
{
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(1, QStringLiteral("Een")));
    const QString sql = QStringLiteral("SELECT BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO FROM tblBTW "
                                       "ORDER BY BTWId");
    EXPECT_EQ(rijen(bestand(1), sql),
              (QStringList{QStringLiteral("6|Te betalen BTW 6%|2|1|2"), QStringLiteral("6|Te vorderen BTW 6%|4|1|4"),
                           QStringLiteral("12|BTW forfait 12%|6|1|6"), QStringLiteral("19|Te betalen BTW 19%|7|1|7"),
                           QStringLiteral("19|Te vorderen BTW 19%|9|1|9"), QStringLiteral("0|Geen|0|1|0")}));
    controle.sluiten();

    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
    EXPECT_EQ(rijen(bestand(2), sql),
              (QStringList{QStringLiteral("6|Te betalen BTW 6%|2|2|2"), QStringLiteral("6|Te vorderen BTW 6%|4|2|4"),
                           QStringLiteral("19|Te betalen BTW 19%|1|2|7"),
                           QStringLiteral("19|Te vorderen BTW 19%|5|2|9"), QStringLiteral("0|Geen|0|2|0"),
                           QStringLiteral("0|Te vorderen BTW 0%|6|2|1"), QStringLiteral("0|Te betalen BTW 0%|3|2|3")}));
}

TEST_F(AdministratiesTest, RekeningschemaEnVerzamelrelatiesVanDeAccountant)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(8, QStringLiteral("Acht")));
    const Database& db = bestand(8);

    const QString rekening = QStringLiteral("Naam = 'Grootboekrekening'");
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), rekening), 223);
    EXPECT_EQ(tel(db, QStringLiteral("(SELECT DISTINCT WaardeNum FROM tblLijst WHERE Naam = 'Grootboekrekening')")),
              223);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT min(WaardeNum), max(WaardeNum) FROM tblLijst WHERE ") + rekening),
              QStringList{QStringLiteral("10|9500")});
    // The accounts per thousand, as the chart groups them.
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum / 1000, count(*) FROM tblLijst WHERE ") + rekening +
                            QStringLiteral(" GROUP BY 1 ORDER BY 1")),
              (QStringList{QStringLiteral("0|46"), QStringLiteral("1|39"), QStringLiteral("2|7"),
                           QStringLiteral("3|4"), QStringLiteral("4|101"), QStringLiteral("5|6"),
                           QStringLiteral("7|1"), QStringLiteral("8|13"), QStringLiteral("9|6")}));
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT BTWCode, count(*) FROM tblLijst WHERE ") + rekening +
                            QStringLiteral(" GROUP BY 1 ORDER BY 1")),
              (QStringList{QStringLiteral("0|177"), QStringLiteral("1|5"), QStringLiteral("2|1"),
                           QStringLiteral("4|2"), QStringLiteral("5|38")}));
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum FROM tblLijst WHERE Tegenrekening_Debiteuren = 1")),
              QStringList{QStringLiteral("1400")});
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum FROM tblLijst WHERE Tegenrekening_Crediteuren = 1")),
              QStringList{QStringLiteral("1600")});
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), rekening + QStringLiteral(" AND (Tegenrekening_Debiteuren = 0 "
                                                                            "OR Tegenrekening_Debiteuren = 1)")),
              223);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode, Klantnr FROM tblLijst "
                                       "WHERE Naam = 'Grootboekrekening' "
                                       "AND WaardeNum IN (10, 604, 1990, 4060, 4400, 4715, 5002, 8010, 9500) "
                                       "ORDER BY WaardeNum")),
              (QStringList{QStringLiteral("10|Goodwill|0|8"), QStringLiteral("604|Wetttelijke reserve|0|8"),
                           QStringLiteral("1990|Overlopende passiva|5|8"), QStringLiteral("4060|Kantinekosten|4|8"),
                           QStringLiteral("4400|Brandstof auto's|5|8"),
                           QStringLiteral("4715|Rente schulden aan maatschappijen waarin wordt dee|0|8"),
                           QStringLiteral("5002|Inkkop buiten EEG|0|8"), QStringLiteral("8010|Omzet artikelgroep B|2|8"),
                           QStringLiteral("9500|Resultaat deelneming werk BV|0|8")}));

    for (int rol : {0, 1}) {
        SCOPED_TRACE(rol);
        EXPECT_EQ(tel(db, QStringLiteral("tblRelatie"), QStringLiteral("Rol = ? AND Klantnr = 8"), {rol}), 26);
        EXPECT_EQ(tel(db, QStringLiteral("(SELECT DISTINCT Nummer FROM tblRelatie WHERE Rol = ?)"), QStringLiteral("1 = 1"),
                      {rol}),
                  26);
    }
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Nummer, Naam, Rol FROM tblRelatie WHERE Nummer IN (100, 2600) "
                                       "AND Rol <> 3 ORDER BY Rol, Nummer")),
              (QStringList{QStringLiteral("100|Diverse debiteuren A|0"), QStringLiteral("2600|Diverse debiteuren Z|0"),
                           QStringLiteral("100|Diverse crediteuren A|1"), QStringLiteral("2600|Diverse crediteuren Z|1")}));
}

// A later administration takes the VAT codes, ledger accounts and journals
// of the lowest-numbered administration, not of the open one.
TEST_F(AdministratiesTest, LatereAdministratieNeemtDeLaagsteOver)
{
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Bron")));
    ASSERT_TRUE(Administraties::Activeren_Administratie(3));  // the upgrade gives it journals
    const Database& a = Init::Database_Administratie;
    a.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                               "VALUES ('Grootboekrekening', 8000, 'Omzet', 7, 3)"));
    a.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                               "VALUES ('Eigen lijst', 1, 'Weg', 3)"));
    a.uitvoeren(QStringLiteral("UPDATE tblDagboeknummer SET Omschrijving = 'Kas bron' WHERE DagboekType = 'K'"));
    // An administration of an older version, still in the main database.
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (9, 'Open', 3, 0)"));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, Klantnr) "
                       "VALUES ('V', -1, -1, 1, 9)"));
    ASSERT_TRUE(Administraties::Activeren_Administratie(9));
    Init::Database_Administratie.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Klantnr) "
                                                          "VALUES ('Grootboekrekening', 1234, 9)"));

    ASSERT_TRUE(Administraties::Aanmaken_Administratie(5, QStringLiteral("Vijf")));

    EXPECT_EQ(Init::Klantnr, 9);  // creation leaves the current administration alone
    const Database& db = bestand(5);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT DISTINCT Klantnr FROM tblBTW")), QStringList{QStringLiteral("5")});
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT BTWCode, BTWPct FROM tblBTW ORDER BY BTWId")),
              (QStringList{QStringLiteral("2|9"), QStringLiteral("4|9"), QStringLiteral("6|12"), QStringLiteral("7|21"),
                           QStringLiteral("9|21"), QStringLiteral("0|0")}));
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode, Klantnr FROM tblLijst "
                                       "WHERE Naam = 'Grootboekrekening'")),
              QStringList{QStringLiteral("8000|Omzet|7|5")});
    // No list of the source survives; the period lists come afresh.
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam <> 'Grootboekrekening'")), 19);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT DagboekType, Dagboeknummer, Omschrijving, Klantnr FROM tblDagboeknummer "
                                       "ORDER BY Dagboeknummer")),
              (QStringList{QStringLiteral("I|01|Inkoopboek|5"), QStringLiteral("V|02|Verkoopboek|5"),
                           QStringLiteral("K|03|Kas bron|5"), QStringLiteral("B|04|Bankboek|5"),
                           QStringLiteral("G|05|Giroboek|5")}));
    EXPECT_EQ(tel(db, QStringLiteral("tblDefault")), 7);
}

// Administrations whose files are gone (the folder restored empty, say): a
// new one takes over from the lowest-numbered administration that still
// has its file, or, when none has, gets the starting data of a first
// administration. Nothing is made in the place of the missing files.
TEST_F(AdministratiesTest, NieuweAdministratieZonderBestandVanDeLaagste)
{
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(1, QStringLiteral("Een")));
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
    bestand(2).uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                                        "VALUES ('Grootboekrekening', 8000, 'Omzet twee', 2)"));
    controle.sluiten();
    const struct {
        QList<int> weg;
        int nieuw;
        QStringList rekeningen;
    } gevallen[] = {
        {{1}, 3, {QStringLiteral("8000|Omzet twee|3")}},
        {{2, 3}, 4, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.nieuw);
        for (const int n : geval.weg)
            ASSERT_TRUE(QFile::remove(Init::Pad_Van_Administratie(n)));
        meldingen.berichten.clear();

        EXPECT_NE(Administraties::Aanmaken_Administratie(geval.nieuw, QStringLiteral("Nieuw")), 0);

        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
        const Database& db = bestand(geval.nieuw);
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, Omschrijving, Klantnr FROM tblLijst "
                                           "WHERE Naam = 'Grootboekrekening'")),
                  geval.rekeningen);
        EXPECT_EQ(tel(db, QStringLiteral("tblBTW"), QStringLiteral("Klantnr = ?"), {geval.nieuw}), 6);
        controle.sluiten();
    }
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000004.mdb")}));
}

TEST_F(AdministratiesTest, LatereAdministratieVanDeEersteAccountantVariant)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(1, QStringLiteral("Een")));
    {
        const Database& bron = bestand(1);
        bron.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr) "
                                      "VALUES (9, 'Eigen', '8', 1)"));
        bron.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Klantnr) "
                                      "VALUES ('Grootboekrekening', 9999, 1)"));
        controle.sluiten();
    }

    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));

    const Database& db = bestand(2);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT BTWCode FROM tblBTW WHERE Klantnr = 2 ORDER BY BTWId")),
              (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("5"),
                           QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("3")}));
    EXPECT_EQ(tel(db, QStringLiteral("tblBTW")), 7);
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Grootboekrekening' AND Klantnr = 2")), 223);
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("WaardeNum = 9999")), 0);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Dagboeknummer, DagboekType, Tegenrekening, Klantnr "
                                       "FROM tblDagboeknummer ORDER BY Dagboeknummer")),
              (QStringList{QStringLiteral("01|I|0|2"), QStringLiteral("15|V|0|2"), QStringLiteral("20|K|1000|2"),
                           QStringLiteral("40|B|1100|2")}));
    EXPECT_EQ(tel(db, QStringLiteral("tblDefault"), QStringLiteral("Periode = 2 AND PeriodeStart = 2")), 5);
}

// The second variant renumbers the copied VAT codes, and the copied ledger
// accounts follow: no account points at a code that now means another rate.
TEST_F(AdministratiesTest, TweedeVariantNummertBTWCodesEnRekeningenOm)
{
    Init::Installatie_Instellingen.Accountant_Variant = 2;
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(1, QStringLiteral("Een")));
    {
        const Database& bron = bestand(1);
        for (const auto& [rekening, code] : {std::pair{8000, 7}, {8010, 2}, {4210, 6}, {4000, 4}, {4330, 9}, {10, 0}})
            bron.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, BTWCode, Klantnr) "
                                          "VALUES ('Grootboekrekening', ?, ?, 1)"),
                           {rekening, code});
        controle.sluiten();
    }

    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
    {
        const Database& db = bestand(2);
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT BTWCode, BTWCode_TALLO, Omschrijving, BTWPct FROM tblBTW "
                                           "ORDER BY BTWCode")),
                  (QStringList{QStringLiteral("0|0|Geen|0"), QStringLiteral("1|1|Laag (6%)|6"),
                               QStringLiteral("2|2|Hoog (19%)|19"), QStringLiteral("4|4|BTW forfait 12%|12")}));
        EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, BTWCode FROM tblLijst WHERE Naam = 'Grootboekrekening' "
                                           "ORDER BY WaardeNum")),
                  (QStringList{QStringLiteral("10|0"), QStringLiteral("4000|0"), QStringLiteral("4210|4"),
                               QStringLiteral("4330|0"), QStringLiteral("8000|2"), QStringLiteral("8010|1")}));
        controle.sluiten();
    }

    // With the first administration gone, the source carries the variant's
    // numbering already: it is taken as it is.
    Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Nummer = 1"));
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")));
    const Database& db = bestand(3);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT BTWCode, Omschrijving FROM tblBTW ORDER BY BTWCode")),
              (QStringList{QStringLiteral("0|Geen"), QStringLiteral("1|Laag (6%)"), QStringLiteral("2|Hoog (19%)"),
                           QStringLiteral("4|BTW forfait 12%")}));
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT WaardeNum, BTWCode FROM tblLijst WHERE WaardeNum IN (4210, 8000) "
                                       "ORDER BY WaardeNum")),
              (QStringList{QStringLiteral("4210|4"), QStringLiteral("8000|2")}));
}

// What the template already holds is not doubled.
TEST_F(AdministratiesTest, RijenVanHetSjabloonBlijven)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    {
        Database sjabloon(QStringLiteral("sjabloon"));
        sjabloon.openen(Init::Pad_Van_Administratie(0));
        sjabloon.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('K', 3, 4)"));
        sjabloon.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, ExactType, Klantnr) VALUES ('E', 4, 4)"));
        sjabloon.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving) VALUES ('Maand', 1, 'Jan')"));
        sjabloon.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (1, 'Deb', 0, 77)"));
        sjabloon.sluiten();
    }

    ASSERT_TRUE(Administraties::Aanmaken_Administratie(4, QStringLiteral("Vier")));

    const Database& db = bestand(4);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Dagboektype, Periode, ExactType FROM tblDefault ORDER BY rowid")),
              (QStringList{QStringLiteral("K|3|"), QStringLiteral("E||4"), QStringLiteral("V|2|0"),
                           QStringLiteral("I|2|0"), QStringLiteral("B|2|0"), QStringLiteral("G|2|0"),
                           QStringLiteral("A|2|")}));
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam <> 'Grootboekrekening'")), 1);
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Grootboekrekening'")), 223);
    EXPECT_EQ(tel(db, QStringLiteral("tblRelatie"), QStringLiteral("Rol = 0")), 1);
    EXPECT_EQ(tel(db, QStringLiteral("tblRelatie"), QStringLiteral("Rol = 1")), 26);
}

TEST_F(AdministratiesTest, AanmakenWeigertOngeldigOfBestaandNummer)
{
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (6, 'Zes', 3, 0)"));
    const QByteArray sjabloon = [] {
        QFile f(Init::Pad_Van_Administratie(0));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    EXPECT_FALSE(Administraties::Aanmaken_Administratie(0, QStringLiteral("Sjabloon")));
    EXPECT_FALSE(Administraties::Aanmaken_Administratie(100000000, QStringLiteral("Te groot")));
    EXPECT_FALSE(Administraties::Aanmaken_Administratie(-3, QStringLiteral("Negatief")));
    EXPECT_FALSE(Administraties::Aanmaken_Administratie(6, QStringLiteral("Dubbel")));

    EXPECT_EQ(meldingen.teksten(), (QStringList{QStringLiteral("Nummer is onjuist!"), QStringLiteral("Nummer is onjuist!"),
                                                QStringLiteral("Nummer is onjuist!"),
                                                QStringLiteral("Nummer is reeds aanwezig!")}));
    QFile f(Init::Pad_Van_Administratie(0));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), sjabloon);
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files), QStringList{QStringLiteral("00000000.mdb")});
    EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblRelatie")), 1);
}

// A file that lies under a number the main database does not list (the
// books of an administration whose row was lost, or anything else) is never
// replaced: creating or renumbering to that number is refused and the user
// told; the file stays byte for byte.
TEST_F(AdministratiesTest, BestaandBestandWordtNietVervangen)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    Administratie_Maken(2, QStringLiteral("Twee"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 2)"));
    Administratie::Sluiten_Administratie();
    const auto inhoud = [](int nummer) {
        QFile f(Init::Pad_Van_Administratie(nummer));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The row of administration 2 lost; a stray file under number 3.
    Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Nummer = 2"));
    {
        QFile los(Init::Pad_Van_Administratie(3));
        ASSERT_TRUE(los.open(QIODevice::WriteOnly));
        los.write("los bestand");
    }
    const QByteArray twee = inhoud(2);
    const QByteArray drie = inhoud(3);
    const QString melding = QStringLiteral(
        "Er staat al een bestand met nummer %1: %2.\nDat bestand kan de gegevens van een administratie bevatten en "
        "wordt niet vervangen. Kies een ander nummer.");

    EXPECT_FALSE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Nieuw")));
    EXPECT_FALSE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")));
    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Een")));

    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("De administratie kan niet worden aangemaakt.\n") +
                               melding.arg(2).arg(Init::Pad_Van_Administratie(2)),
                           QStringLiteral("De administratie kan niet worden aangemaakt.\n") +
                               melding.arg(3).arg(Init::Pad_Van_Administratie(3)),
                           QStringLiteral("De administratie kan niet worden hernummerd.\n") +
                               melding.arg(2).arg(Init::Pad_Van_Administratie(2))}));
    for (const Melding::Bericht& bericht : meldingen.berichten)
        EXPECT_EQ(bericht.stijl, Melding::Stijl::Uitroep);
    EXPECT_EQ(inhoud(2), twee);
    EXPECT_EQ(inhoud(3), drie);
    EXPECT_EQ(tel(bestand(2), QStringLiteral("tblKop")), 1);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie")),
              QStringList{QStringLiteral("1|Een")});
    EXPECT_TRUE(QDir(Init::Map_Backup).entryList(QDir::Files).isEmpty());
}

// A new administration on a full disk, or in a folder the program may not
// write: the user is told that, with the file he asked for, never a
// temporary name or an English system text; nothing is left behind.
TEST_F(AdministratiesTest, AanmaakOpEenVolleOfAlleenLezenSchijfZegtWaarom)
{
    const QString bestand = QDir::toNativeSeparators(Init::Pad_Van_Administratie(3));
    const QString map = QDir::toNativeSeparators(QDir::cleanPath(Init::Map_Administraties));
    const struct {
        const char* wat;
        Schrijffout::Stap stap;
        int fout;
        qint64 naBytes;
        QString reden;
    } gevallen[] = {
        {"map niet schrijfbaar", Schrijffout::Stap::Openen, EACCES, 0,
         QStringLiteral("het programma mag niet schrijven in de map %1").arg(map)},
        {"schijf vol bij aanmaken", Schrijffout::Stap::Openen, ENOSPC, 0, QStringLiteral("de schijf is vol")},
        {"schijf vol bij het kopiëren", Schrijffout::Stap::Schrijven, ENOSPC, 4096, QStringLiteral("de schijf is vol")},
    };
    for (const auto& geval : gevallen) {
        meldingen.berichten.clear();
        {
            Schrijffout schijf(geval.stap, geval.fout, geval.naBytes, Init::Map_Administraties);
            EXPECT_FALSE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie"))) << geval.wat;
        }
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden aangemaakt.\nHet bestand %1 kan niet "
                                             "worden opgeslagen: %2.")
                                  .arg(bestand, geval.reden)})
            << geval.wat;
        EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("00000000.mdb")})
            << geval.wat;
        EXPECT_FALSE(Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie")));
    }
}

// The administrations folder on a small disk of its own that fills up at
// some point of the making of a new administration: while the template is
// copied, or while SQLite fills the copy with the starting data. Whatever
// the point, the user reads that the disk is full, naming the file he
// asked for or its folder, never SQLite's English or a temporary name, and
// nothing is left behind. Needs a tmpfs mount; skipped where the tests may
// not mount.
TEST_F(AdministratiesTest, AanmaakOpEenSchijfDieVolRaaktZegtWaarom)
{
    const QString map = QDir::cleanPath(Init::Map_Administraties);
    QFile sjabloonbestand(Init::Pad_Van_Administratie(0));
    ASSERT_TRUE(sjabloonbestand.open(QIODevice::ReadOnly));
    const QByteArray sjabloon = sjabloonbestand.readAll();
    sjabloonbestand.close();
    KleineSchijf schijf(map, "size=8m");
    if (!schijf.Aangekoppeld())
        GTEST_SKIP() << schijf.Fout().toStdString();
    {
        QFile kopie(Init::Pad_Van_Administratie(0));
        ASSERT_TRUE(kopie.open(QIODevice::WriteOnly));
        ASSERT_EQ(kopie.write(sjabloon), sjabloon.size());
    }

    const QString begin = QStringLiteral("De administratie kan niet worden aangemaakt.\n");
    const QStringList vol{
        begin + Bestandsopslag::Melding(ENOSPC, Init::Pad_Van_Administratie(3)),
        begin + DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Vol, Init::Pad_Van_Administratie(3))};
    QSet<QString> gezien;
    // The room left beyond the template's copy, in pages of the disk.
    bool gemaakt = false;
    for (const qint64 ruimte : {-1, 0, 1, 2, 4, 8, 16, 32, 64, 128, 256}) {
        SCOPED_TRACE(ruimte);
        ASSERT_TRUE(schijf.Vullen(sjabloon.size() + ruimte * 4096));
        meldingen.berichten.clear();
        gemaakt = Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")) != 0;
        if (gemaakt)
            break;  // room enough: the smaller rooms were tried
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_TRUE(vol.contains(meldingen.berichten[0].tekst)) << meldingen.berichten[0].tekst.toStdString();
        gezien << meldingen.berichten[0].tekst;
        EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("vulsel")}));
        EXPECT_FALSE(Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie")));
    }
    // Both the copy and SQLite's filling met the full disk.
    EXPECT_EQ(gezien, QSet<QString>(vol.begin(), vol.end()));

    // With room again the administration is made.
    schijf.Leegmaken();
    meldingen.berichten.clear();
    if (!gemaakt) {
        EXPECT_TRUE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")));
    }
    EXPECT_EQ(tel(bestand(3), QStringLiteral("tblDefault")), 7);
    controle.sluiten();
}

// A template that is gone, or cannot be read: the user reads which file
// and why in the program's own words, not the system's English.
TEST_F(AdministratiesTest, AanmaakZonderLeesbaarSjabloonZegtWaarom)
{
    const QString sjabloon = Init::Pad_Van_Administratie(0);
    ASSERT_TRUE(QFile::rename(sjabloon, sjabloon + QStringLiteral(".weg")));
    const struct {
        const char* wat;
        std::function<void()> zetten;
        QString reden;
    } gevallen[] = {
        {"geen sjabloon", [] {}, QStringLiteral("het bestand bestaat niet.")},
        {"een map als sjabloon", [sjabloon] { QDir().mkdir(sjabloon); },
         QStringLiteral("er staat een map met die naam.")},
    };
    for (const auto& geval : gevallen) {
        geval.zetten();
        meldingen.berichten.clear();
        EXPECT_FALSE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie"))) << geval.wat;
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden aangemaakt.\nHet bestand %1 kan niet "
                                             "worden gelezen: %2")
                                  .arg(QDir::toNativeSeparators(sjabloon), geval.reden)})
            << geval.wat;
        EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(3))) << geval.wat;
        EXPECT_TRUE(QDir(Init::Map_Administraties).entryList({QStringLiteral("*.nieuw*")}, QDir::Files).isEmpty())
            << geval.wat;
        EXPECT_FALSE(Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie"))) << geval.wat;
    }
}

// A failure halfway leaves neither a file nor a row.
TEST_F(AdministratiesTest, MislukteAanmaakLaatNietsAchter)
{
    {
        Database sjabloon(QStringLiteral("sjabloon"));
        sjabloon.openen(Init::Pad_Van_Administratie(0));
        sjabloon.uitvoeren(QStringLiteral("ALTER TABLE tblDefault RENAME TO tblAnders"));
        sjabloon.sluiten();
    }

    EXPECT_FALSE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")));

    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De administratie kan niet worden aangemaakt.\n")));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files), QStringList{QStringLiteral("00000000.mdb")});
    EXPECT_FALSE(Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie")));

    {
        Database sjabloon(QStringLiteral("sjabloon"));
        sjabloon.openen(Init::Pad_Van_Administratie(0));
        sjabloon.uitvoeren(QStringLiteral("ALTER TABLE tblAnders RENAME TO tblDefault"));
        sjabloon.sluiten();
    }
    EXPECT_TRUE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")));
    EXPECT_EQ(tel(bestand(3), QStringLiteral("tblDefault")), 7);
}

TEST_F(AdministratiesTest, BeveiligdeAdministratieAanmakenVraagtHetWachtwoord)
{
    wachtwoordBeveiliging(4);
    wachtwoordTypen(QStringLiteral("fout"));
    EXPECT_FALSE(Administraties::Aanmaken_Administratie(4, QStringLiteral("Vier")));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(4)));
    EXPECT_FALSE(Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie")));

    wachtwoordTypen(QStringLiteral("geheim1234"));
    EXPECT_TRUE(Administraties::Aanmaken_Administratie(4, QStringLiteral("Vier")));
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(4)));
    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmPassword")}));
}

// --- Activation -----------------------------------------------------------

TEST_F(AdministratiesTest, ActiverenBijSluitenAlleenVoorEenBestaandeAdministratie)
{
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (4, 'Vier', 3, 0)"));
    const struct {
        int klantnr;
        int rol;
        const char* nummer;
        bool activeren;
    } gevallen[] = {
        {0, 3, "4", true},  {0, 3, " 4 ", true}, {0, 0, "4", false}, {0, 1, "4", false},
        {0, 3, "5", false}, {0, 3, "", false},   {0, 3, "4x", false}, {7, 3, "4", false},
    };
    for (const auto& geval : gevallen) {
        Init::Klantnr = geval.klantnr;
        EXPECT_EQ(Administraties::Activeren_Nodig(geval.rol, QLatin1String(geval.nummer)), geval.activeren)
            << geval.klantnr << " " << geval.rol << " '" << geval.nummer << "'";
    }
}

// An administration that still lives in the main database gets its file,
// the other windows close, and it is opened and brought up to date.
TEST_F(AdministratiesTest, ActiverenZetEenAdministratieOmEnOpent)
{
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (4, 'Vier', 3, 0)"));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 4)"));
    QWidget* open = Vensters::Laden(QStringLiteral("frmOpen"));
    ASSERT_NE(open, nullptr);

    EXPECT_TRUE(Administraties::Activeren_Administratie(4));

    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);
    EXPECT_EQ(Init::Klantnr, 4);
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(4));
    ASSERT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(4));
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop")), 1);
    EXPECT_TRUE(Init::Database_Administratie.tabelBestaat(QStringLiteral("tblDagboeknummer")));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(AdministratiesTest, ActiverenVanDeBeveiligdeAdministratie)
{
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(4, QStringLiteral("Vier")));
    wachtwoordBeveiliging(4);
    Vensters::Laden(QStringLiteral("frmOpen"));

    wachtwoordTypen(QStringLiteral("fout"));
    EXPECT_FALSE(Administraties::Activeren_Administratie(4));
    EXPECT_EQ(Init::Klantnr, 0);
    EXPECT_FALSE(Init::Database_Administratie.isOpen());
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);

    wachtwoordTypen(QStringLiteral("geheim1234"));
    EXPECT_TRUE(Administraties::Activeren_Administratie(4));
    EXPECT_EQ(Init::Klantnr, 4);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);

    // Outside the accountant variant the same number opens without a prompt.
    Init::Klantnr = 0;
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    EXPECT_TRUE(Administraties::Activeren_Administratie(4));
    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmPassword")}));
}

TEST_F(AdministratiesTest, ActiverenStoptBijEenVensterDatOpenBlijft)
{
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(4, QStringLiteral("Vier")));
    Vensters::Laden(QStringLiteral("frmWeigert"));

    EXPECT_FALSE(Administraties::Activeren_Administratie(4));
    EXPECT_EQ(Init::Klantnr, 0);
    EXPECT_FALSE(Init::Database_Administratie.isOpen());

    EXPECT_FALSE(Administraties::Activeren_Administratie(5));  // no such administration
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Nummer is onjuist!")});
}

// --- Renumbering ----------------------------------------------------------

TEST_F(AdministratiesTest, HuidigeAdministratieHernummeren)
{
    QWidget* hoofd = Vensters::Laden(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    Administratie_Maken(1, QStringLiteral("Een"));
    const Database& db = Init::Database_Administratie;
    db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (2, 'V', 5)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (10, 'Deb', 0, 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, BTWCode, Klantnr) VALUES (21, '1', 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Klantnr) VALUES ('Grootboekrekening', 8000, 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('V', 1, 1)"));
    const char* const tabellen[] = {"tblBTW",     "tblDagboeknummer", "tblLijst",       "tblKop",
                                    "tblDefault", "tblRelatie",       "tblOmschrijving"};
    QList<int> aantallen;
    for (const char* tabel : tabellen) {
        aantallen << tel(db, QLatin1String(tabel), QStringLiteral("Klantnr = 1"));
        EXPECT_GT(aantallen.last(), 0) << tabel;
    }
    Vensters::Laden(QStringLiteral("frmOpen"));
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });

    EXPECT_TRUE(Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Een")));

    EXPECT_TRUE(QFile::exists(Init::Map_Backup + QStringLiteral("00000001_20130305140709.mdb")));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(2)));
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000002.mdb")}));
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(db.pad(), Init::Pad_Van_Administratie(2));
    for (size_t i = 0; i < std::size(tabellen); ++i) {
        EXPECT_EQ(tel(db, QLatin1String(tabellen[i]), QStringLiteral("Klantnr = 2")), aantallen[i]) << tabellen[i];
        EXPECT_EQ(tel(db, QLatin1String(tabellen[i]), QStringLiteral("Klantnr = 1")), 0) << tabellen[i];
    }
    EXPECT_EQ(tel(db, QStringLiteral("tblKop"), QStringLiteral("Klantnr = 5")), 1);  // not its row
    // The file names its administration under the new number.
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
              QStringList{QStringLiteral("2|Een")});
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam, DatumWijz FROM tblRelatie")),
              QStringList{QStringLiteral("2|Een|2013-03-05")});
    // The same administration stays open: no window closed.
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);
    EXPECT_TRUE(Init::Hoofdscherm_Bijschrift().endsWith(QStringLiteral(" - Een")));
    EXPECT_EQ(hoofd->windowTitle(), Init::Hoofdscherm_Bijschrift());
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(AdministratiesTest, AndereAdministratieHernummeren)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 8)"));
    Administratie_Maken(1, QStringLiteral("Een"));
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });

    EXPECT_TRUE(Administraties::Wijzigen_Administratie(relatieId(3), 4, QStringLiteral("Vier")));

    EXPECT_TRUE(QFile::exists(Init::Map_Backup + QStringLiteral("00000003_20130305140709.mdb")));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(3)));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
    const Database& db = bestand(4);
    for (const char* tabel : {"tblBTW", "tblDagboeknummer", "tblLijst", "tblKop", "tblDefault", "tblRelatie",
                              "tblOmschrijving"})
        EXPECT_EQ(tel(db, QLatin1String(tabel), QStringLiteral("Klantnr IS NOT 4")), 0) << tabel;
    EXPECT_EQ(tel(db, QStringLiteral("tblKop")), 1);  // the row of another number too
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
              QStringList{QStringLiteral("4|Vier")});
    EXPECT_EQ(rijen(Init::Database_Centraal,
                    QStringLiteral("SELECT Nummer, Naam, DatumWijz FROM tblRelatie WHERE RelatieId = ?"),
                    {relatieId(4)}),
              QStringList{QStringLiteral("4|Vier|2013-03-05")});
}

TEST_F(AdministratiesTest, HernummerenWeigertEnLaatAllesStaan)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(1, QStringLiteral("Een"));

    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(1), 3, QStringLiteral("Een")));
    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(1), 0, QStringLiteral("Een")));
    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(1) + 100, 5, QStringLiteral("Weg")));
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("Nummer is reeds aanwezig!"), QStringLiteral("Nummer is onjuist!"),
                           QStringLiteral("De administratie is niet meer aanwezig. Er is niets opgeslagen.")}));

    // The guarded administration without its password.
    wachtwoordBeveiliging(3);
    wachtwoordTypen(QStringLiteral("fout"));
    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(3), 7, QStringLiteral("Zeven")));
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmPassword")});

    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                           QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie ORDER BY Nummer")),
              (QStringList{QStringLiteral("1|Een"), QStringLiteral("3|Drie")}));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_TRUE(QDir(Init::Map_Backup).entryList(QDir::Files).isEmpty());
}

// Another workplace writes in the administration that is renumbered. Its
// write under way when the renumbering starts is waited for and is in the
// renumbered file; one that stays makes the renumbering refuse plainly and
// leave everything as it was; and the other, with the old file still open,
// is told at its next write that the file is gone, instead of writing into
// a file that is deleted.
TEST_F(AdministratiesTest, HernummerenTerwijlEenAndereWerkplekSchrijft)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(1, QStringLiteral("Een"));
    const QString drie = Init::Pad_Van_Administratie(3);
    const int wachttijd = Database::Wachttijd();
    const auto andereRegels = [](const Database& db) {
        return tel(db, QStringLiteral("tblKop"), QStringLiteral("Omschrijving = 'Andere werkplek'"));
    };

    // A write that stays: refused, nothing moved.
    Database::Wachttijd_Zetten(50);
    {
        AndereWerkplek andere(drie);
        andere.Schrijven();
        EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(3), 4, QStringLiteral("Vier")));
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden hernummerd.\n") +
                              DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, drie)});
        EXPECT_TRUE(QFile::exists(drie));
        EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(4)));
        EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer FROM tblRelatie ORDER BY Nummer")),
                  (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        andere.Beeindigen(true);
    }
    EXPECT_EQ(andereRegels(bestand(3)), 1);
    controle.sluiten();

    // A write that ends: waited for, and in the renumbered file. The other
    // copy keeps the old file open.
    Database::Wachttijd_Zetten(wachttijd);
    Database oud(QStringLiteral("andere_werkplek_oud"));
    oud.openen(drie);
    meldingen.berichten.clear();
    {
        AndereWerkplek andere(drie);
        andere.Schrijven_In_Draad(300);
        EXPECT_TRUE(Administraties::Wijzigen_Administratie(relatieId(3), 4, QStringLiteral("Vier")));
        EXPECT_TRUE(andere.Wachten());
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(drie));
    EXPECT_EQ(andereRegels(bestand(4)), 2);
    controle.sluiten();

    // The other's next write through the old file.
    const std::optional<DatabaseFout> fout = schrijvenDoor(oud, 3);
    ASSERT_TRUE(fout) << "geschreven in een verwijderd bestand";
    EXPECT_EQ(fout->storing(), DatabaseFout::Storing::Verdwenen);
    EXPECT_EQ(fout->melding(), DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Verdwenen, drie));
    oud.sluiten();
    EXPECT_FALSE(QFile::exists(drie));
    EXPECT_EQ(tel(bestand(4), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'V'")), 0);
}

// A step that fails halfway: the administration stays open under its old
// number and the main database keeps its row.
TEST_F(AdministratiesTest, MislukteHernummeringLaatDeAdministratieStaan)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    QDir().mkpath(Init::Pad_Van_Administratie(2) + QStringLiteral("/bezet"));

    EXPECT_FALSE(Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Twee")));

    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De administratie kan niet worden hernummerd.\n")));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(2) + QStringLiteral(".nieuw")));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblOmschrijving"), QStringLiteral("Klantnr = 1")), 7);
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie")),
              QStringList{QStringLiteral("1|Een")});
}

// A disk that will not sync the new file, or the folder it is renamed in:
// the renumbering does not count on a new name that a power loss could
// take back. The administration stays open under its old number with its
// old file whole, and the user reads why, naming the file he knows.
TEST_F(AdministratiesTest, HernummerenDatNietOpDeSchijfKomtLaatDeAdministratieStaan)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Omschrijving, Klantnr) VALUES (1, 'V', 'Eerste', 1)"));
    const QString nieuw = Init::Pad_Van_Administratie(2);
    const QString map = QDir::cleanPath(Init::Map_Administraties);
    const struct {
        const char* wat;
        std::function<bool(const QString&)> weigeren;
    } gevallen[] = {
        {"het nieuwe bestand",
         [nieuw](const QString& pad) { return pad.startsWith(nieuw + QStringLiteral(".nieuw")); }},
        {"de map", [map](const QString& pad) { return pad == map; }},
    };
    for (const auto& geval : gevallen) {
        meldingen.berichten.clear();
        Schijfweigering::Zetten(geval.weigeren);
        const bool gelukt = Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Twee"));
        Schijfweigering::Zetten(nullptr);
        EXPECT_FALSE(gelukt) << geval.wat;
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden hernummerd.\nHet bestand %1 kan niet "
                                             "op de schijf worden vastgelegd: de schijf geeft een schrijffout.")
                                  .arg(QDir::toNativeSeparators(nieuw))})
            << geval.wat;
        EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}))
            << geval.wat;
        EXPECT_EQ(Init::Klantnr, 1) << geval.wat;
        ASSERT_TRUE(Init::Database_Administratie.isOpen()) << geval.wat;
        EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1)) << geval.wat;
        EXPECT_EQ(rijen(Init::Database_Administratie, QStringLiteral("SELECT Omschrijving FROM tblKop WHERE Klantnr = 1")),
                  QStringList{QStringLiteral("Eerste")})
            << geval.wat;
        EXPECT_EQ(Init::Database_Administratie.waarde(QStringLiteral("PRAGMA integrity_check")),
                  QVariant(QStringLiteral("ok")))
            << geval.wat;
        EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie")),
                  QStringList{QStringLiteral("1|Een")})
            << geval.wat;
    }
    // With a disk that syncs again the same renumbering goes through.
    meldingen.berichten.clear();
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Twee")));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
    EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Omschrijving FROM tblKop WHERE Klantnr = 2")),
              QStringList{QStringLiteral("Eerste")});
}

// A renumbering killed while it writes its new file, then a change and a
// second renumbering: what the killed attempt left (its file and the
// journal beside it) must not find its way into the new file.
TEST_F(AdministratiesTest, HernummerenNaEenAfgebrokenPoging)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(1, QStringLiteral("Een"));
    const Database& db = Init::Database_Administratie;
    // Enough lines that the re-stamping takes a while to write.
    db.uitvoeren(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Omschrijving, BedragInclBTW, Klantnr) "
        "SELECT i, 'V', 'Factuur ' || i, i * 1.5, 1 FROM n"));
    Administratie::Sluiten_Administratie();
    Init::Klantnr = 0;
    const int id = relatieId(1);
    const QByteArray map = QFile::encodeName(Init::Map_Administraties);
    Init::Database_Centraal.sluiten();  // no connection crosses the fork

    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The child kills itself while the journal of the new file grows,
        // once SQLite has had to write changed pages into the file itself
        // (beyond its cache of about 2 MB), as a user or a power cut might.
        std::thread([map] {
            for (;;) {
                if (DIR* dir = opendir(map.constData())) {
                    while (const dirent* e = readdir(dir)) {
                        const std::string naam = e->d_name;
                        struct stat info {};
                        if (naam.find(".nieuw") != std::string::npos && naam.ends_with("-journal") &&
                            stat((std::string(map.constData()) + naam).c_str(), &info) == 0 &&
                            info.st_size > 4 * 1024 * 1024)
                            kill(getpid(), SIGKILL);
                    }
                    closedir(dir);
                }
            }
        }).detach();
        Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
        Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee"));
        _exit(3);  // finished: the kill came too late
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the renumbering ended before it was killed";
    EXPECT_FALSE(QDir(Init::Map_Administraties).entryList({QStringLiteral("*-journal")}, QDir::Files).isEmpty());

    Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
    {
        Database een(QStringLiteral("een"));
        een.openen(Init::Pad_Van_Administratie(1));
        een.uitvoeren(QStringLiteral("UPDATE tblKop SET Omschrijving = 'Gewijzigd' WHERE Boekstuknr <= 10"));
        een.sluiten();
    }

    EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));

    const Database& twee = bestand(2);
    EXPECT_EQ(tel(twee, QStringLiteral("tblKop"), QStringLiteral("Omschrijving = 'Gewijzigd' AND Klantnr = 2")), 10);
    EXPECT_EQ(tel(twee, QStringLiteral("tblKop"), QStringLiteral("Klantnr IS NOT 2")), 0);
    EXPECT_EQ(twee.waarde(QStringLiteral("PRAGMA integrity_check")), QVariant(QStringLiteral("ok")));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000002.mdb"),
                           QStringLiteral("00000003.mdb")}));
}

// A renumbering killed at each point from where its new file stands: the
// next start undoes it while the main database lists the old number, and
// tells the user so, and finishes it once the main database lists the new
// one. So does the next attempt at either number without a start (another
// workplace). After the renumbering is tried again where it was undone,
// everything is as after one that ran undisturbed: the new file with every
// line, nothing else.
TEST_F(AdministratiesTest, AfgebrokenHernummeringWordtAfgemaaktOfTeruggedraaid)
{
    const struct {
        const char* punt;
        bool gedaan;  // the main database lists the new number
    } gevallen[] = {
        {"hernummeren: nieuw bestand geplaatst", false},
        {"hernummeren: hoofddatabase bijgewerkt", true},
        {"hernummeren: oud bestand verwijderd", true},
    };
    for (const auto& geval : gevallen) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(std::string(geval.punt) + (start ? ", start" : ", nieuwe poging"));
            const int id = drieMetEenRegelEnEen();
            ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt), [id] {
                Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee"));
            }));
            EXPECT_TRUE(QFile::exists(Onderbroken::Hernummering(3, 2)));

            QStringList verwacht{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                 QStringLiteral("00000002.mdb")};
            if (start) {
                EXPECT_EQ(Onderbroken::Herstellen(),
                          geval.gedaan ? QStringList()
                                       : QStringList{QStringLiteral("Het hernummeren van administratie Drie naar "
                                                                    "nummer 2 is onderbroken; de administratie heeft "
                                                                    "nog nummer 3.")});
                EXPECT_EQ(administratiebestanden(),
                          (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                       QLatin1String(geval.gedaan ? "00000002.mdb" : "00000003.mdb")}));
            }
            if (!geval.gedaan) {
                // Tried again: not refused for the copy under number 2.
                EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
            } else if (!start) {
                // A new administration under the old number: not refused
                // for the old file.
                EXPECT_NE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Nieuw")), 0);
                verwacht << QStringLiteral("00000003.mdb");
            }
            EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
            EXPECT_EQ(administratiebestanden(), verwacht);
            EXPECT_EQ(rijen(Init::Database_Centraal,
                            QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE RelatieId = ?"), {id}),
                      QStringList{QStringLiteral("2|Twee")});
            EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("2")});
            EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
                      QStringList{QStringLiteral("2|Twee")});
            controle.sluiten();
        }
    }
}

// The mark of a renumbering that was cut off, beside a file under the
// other number that is not its copy: another administration (its own row
// of another day, or of another number). That file is never removed; the
// mark goes.
TEST_F(AdministratiesTest, AfgebrokenHernummeringVerwijdertGeenAnderBestand)
{
    const struct {
        const char* wat;
        int genoemd;  // the number the main database lists
        int los;      // the number of the file it does not list
        const char* eigenRij;
    } gevallen[] = {
        {"niet gedaan, ander bestand onder het nieuwe nummer", 3, 2,
         "UPDATE tblRelatie SET DatumNieuw = '2001-01-01' WHERE Rol = 3"},
        {"gedaan, ander bestand onder het oude nummer", 2, 3,
         "UPDATE tblRelatie SET DatumNieuw = '2001-01-01' WHERE Rol = 3"},
        {"niet gedaan, bestand van een ander nummer", 3, 2, "UPDATE tblRelatie SET Nummer = 7 WHERE Rol = 3"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        leegmaken();
        Administratie_Maken(geval.los, QStringLiteral("Los"));
        Init::Database_Administratie.uitvoeren(QLatin1String(geval.eigenRij));
        Administratie_Maken(geval.genoemd, QStringLiteral("Genoemd"));
        Administratie::Geen_Huidige_Administratie();
        Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Nummer = ?"), {geval.los});
        QFile teken(Onderbroken::Hernummering(3, 2));
        ASSERT_TRUE(teken.open(QIODevice::WriteOnly));
        teken.close();

        Onderbroken::Herstellen();

        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000002.mdb"),
                                                         QStringLiteral("00000003.mdb")}));
        EXPECT_EQ(rijen(bestand(geval.los), QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 3")),
                  QStringList{QStringLiteral("Los")});
        controle.sluiten();
    }
}

// A workplace that opened administration 3 before it was renumbered to 2
// elsewhere writes through its old connection: that write is refused
// however the renumbering ends, and a recovery removes the old file only
// while it is as the copy was made from it. Cases: the renumbering killed
// right after the main database named the new number; the old file's
// removal refused (a file server refuses to delete a file another
// workplace holds open), then a start; the same, then the user works in
// administration 2 and the main database loses its list before the start
// (the user was told the renumbering succeeded: it is finished, and the
// work in 2 stays where the user made it); and what an older version left:
// the old file under its own name beside an empty mark, written into after
// the copy, which is not known as the work's and stays as it is.
TEST_F(AdministratiesTest, HernummerenTerwijlEenAndereWerkplekHetOudeBestandOpenHeeft)
{
    enum class Geval { Afgebroken, Niet_Verwijderd, Gewerkt_En_Lijst_Verloren, Oude_Versie };
    for (const Geval geval :
         {Geval::Afgebroken, Geval::Niet_Verwijderd, Geval::Gewerkt_En_Lijst_Verloren, Geval::Oude_Versie}) {
        SCOPED_TRACE(int(geval));
        const int id = drieMetEenRegelEnEen();
        const QString drie = Init::Pad_Van_Administratie(3);
        const QString twee = Init::Pad_Van_Administratie(2);
        const QString apart = Onderbroken::Hernummerd(3, 2);
        Database oud(QStringLiteral("andere_werkplek_oud"));
        oud.openen(drie);
        if (geval == Geval::Afgebroken || geval == Geval::Oude_Versie) {
            ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: hoofddatabase bijgewerkt"), [id] {
                Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee"));
            }));
        } else {
            Verwijderweigering weigering([apart](const QString& pad) { return pad == apart; });
            EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
            EXPECT_EQ(meldingen.teksten(),
                      QStringList{QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt, "
                                                 "maar het oude bestand kan nu niet worden verwijderd: %1 De volgende "
                                                 "start probeert het opnieuw.")
                                      .arg(Schijf::Reden(EBUSY))});
            meldingen.berichten.clear();
        }
        EXPECT_TRUE(QFile::exists(Onderbroken::Hernummering(3, 2)));
        EXPECT_FALSE(QFile::exists(drie));
        if (geval == Geval::Oude_Versie) {
            // As an older version left it: no aside, no record in the mark.
            ASSERT_TRUE(QFile::rename(apart, drie));
            QFile teken(Onderbroken::Hernummering(3, 2));
            ASSERT_TRUE(teken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            teken.close();
            EXPECT_FALSE(schrijvenDoor(oud, 3)) << "an older version's old file stands under its name";
        } else {
            const std::optional<DatabaseFout> fout = schrijvenDoor(oud, 3);
            ASSERT_TRUE(fout) << "geschreven in het oude bestand";
            EXPECT_EQ(fout->storing(), DatabaseFout::Storing::Verdwenen);
        }
        oud.sluiten();

        QStringList verwacht;
        QStringList bestanden{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                              QStringLiteral("00000002.mdb")};
        if (geval == Geval::Gewerkt_En_Lijst_Verloren) {
            Database werk(QStringLiteral("werk"));
            werk.openen(twee);
            werk.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (7, 'Debiteur', 0, 2)"));
            werk.sluiten();
            Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        } else if (geval == Geval::Oude_Versie) {
            bestanden << QStringLiteral("00000003.mdb");
        }
        EXPECT_EQ(Onderbroken::Herstellen(), verwacht);
        EXPECT_EQ(administratiebestanden(), bestanden);
        EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("2")});
        // The debtor of the work in 2; the other workplace's line in the
        // older version's old file.
        const int debiteuren = tel(bestand(2), QStringLiteral("tblRelatie"), QStringLiteral("Naam = 'Debiteur'"));
        controle.sluiten();
        EXPECT_EQ(debiteuren, geval == Geval::Gewerkt_En_Lijst_Verloren ? 1 : 0);
        if (bestanden.contains(QStringLiteral("00000003.mdb"))) {
            EXPECT_EQ(tel(bestand(3), QStringLiteral("tblKop")), geval == Geval::Oude_Versie ? 2 : 1);
            controle.sluiten();
        }
        meldingen.berichten.clear();
    }
}

// A new administration killed at each point from where its file stands:
// before its row in the main database, or inside the write of it, the next
// start removes the file and tells the user, and so does the next attempt
// at that number, which then makes it; after the row, the start only lets
// the mark go. A file that was written after the kill is kept and named.
TEST_F(AdministratiesTest, AfgebrokenAanmaakWordtAfgemaaktOfTeruggedraaid)
{
    const struct {
        const char* punt;
        bool gedaan;  // the main database lists the new administration
    } gevallen[] = {
        {"aanmaken: bestand geplaatst", false},
        {"aanmaken: rij ingevoegd", false},
        {"aanmaken: hoofddatabase bijgewerkt", true},
    };
    const QStringList alles{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                            QStringLiteral("00000002.mdb")};
    const QString ongedaan =
        QStringLiteral("Het aanmaken van administratie Twee is onderbroken; de administratie is niet aangemaakt.");
    for (const auto& geval : gevallen) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(std::string(geval.punt) + (start ? ", start" : ", nieuwe poging"));
            leegmaken();
            Administratie_Maken(1, QStringLiteral("Een"));
            ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt), [] {
                Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee"));
            }));
            EXPECT_TRUE(QFile::exists(Onderbroken::Aanmaak(2)));
            EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(2)));
            if (start) {
                EXPECT_EQ(Onderbroken::Herstellen(), geval.gedaan ? QStringList() : QStringList{ongedaan});
                EXPECT_EQ(administratiebestanden(), geval.gedaan ? alles : alles.mid(0, 2));
            }
            if (geval.gedaan)
                EXPECT_EQ(Onderbroken::Herstellen(2), QStringList());
            else
                EXPECT_NE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")), 0);
            EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
            EXPECT_EQ(administratiebestanden(), alles);
            EXPECT_EQ(rijen(Init::Database_Centraal,
                            QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3 ORDER BY Nummer")),
                      (QStringList{QStringLiteral("1|Een"), QStringLiteral("2|Twee")}));
            EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
                      QStringList{QStringLiteral("2|Twee")});
            controle.sluiten();
        }
    }

    leegmaken();
    Administratie_Maken(1, QStringLiteral("Een"));
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("aanmaken: bestand geplaatst"),
                               [] { Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")); }));
    bestand(2).uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 2)"));
    controle.sluiten();
    EXPECT_EQ(Onderbroken::Herstellen(),
              (QStringList{ongedaan, QStringLiteral("Het bestand %1 van de nieuwe administratie Twee is na het "
                                                    "aanmaken nog gewijzigd en is daarom bewaard.")
                                         .arg(QDir::toNativeSeparators(Init::Pad_Van_Administratie(2)))}));
    EXPECT_EQ(administratiebestanden(), alles);
    EXPECT_EQ(tel(bestand(2), QStringLiteral("tblKop")), 1);
}

// A rename that a kill cut off between its two steps on a disk that
// renames by a second name: the file of administration 3 stands also under
// the name the delete or the renumbering gives it for a while. The next
// start takes that second name away, and the file stays as it was.
TEST_F(AdministratiesTest, TweedeNaamVanEenAfgebrokenHernoemingGaatWeg)
{
    const struct {
        const char* wat;
        std::function<QString()> werknaam;
        const char* melding;
    } gevallen[] = {
        {"verwijderen", [] { return Onderbroken::Apart(3); },
         "Het verwijderen van administratie Drie is onderbroken; de administratie is niet verwijderd."},
        {"hernummeren", [] { return Onderbroken::Hernummerd(3, 2); },
         "Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de administratie heeft nog nummer 3."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        if (std::string(geval.wat) == "hernummeren") {
            ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: nieuw bestand geplaatst"), [id] {
                Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee"));
            }));
        }
        ASSERT_EQ(::link(QFile::encodeName(Init::Pad_Van_Administratie(3)).constData(),
                         QFile::encodeName(geval.werknaam()).constData()),
                  0);

        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QLatin1String(geval.melding)});

        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000003.mdb")}));
        EXPECT_EQ(rijen(bestand(3), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("3")});
        controle.sluiten();
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    }
}

// A step that undoes a failed new administration, renumbering or delete
// and that the disk refuses in its turn: the user reads what stays, and
// the mark (or the file put aside) stays for the next start, which finishes
// the undoing.
TEST_F(AdministratiesTest, EenGeweigerdeStapVanHetTerugdraaienBlijftVoorDeVolgendeStart)
{
    const QString twee = Init::Pad_Van_Administratie(2);
    const QString nietVerwijderd =
        QStringLiteral(" kan nu niet worden verwijderd: %1 De volgende start probeert het opnieuw.").arg(Schijf::Reden(EBUSY));
    const auto hoofdrijWeigeren = [](const char* wanneer) {
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("CREATE TRIGGER weigeren BEFORE %1 ON tblRelatie BEGIN SELECT RAISE(ABORT, 'geweigerd'); END")
                .arg(QLatin1String(wanneer)));
    };

    // A new administration whose row is refused, and whose file then stays.
    leegmaken();
    Administratie_Maken(1, QStringLiteral("Een"));
    hoofdrijWeigeren("INSERT");
    {
        Verwijderweigering weigering([twee](const QString& pad) { return pad == twee; });
        EXPECT_EQ(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")), 0);
    }
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De administratie kan niet worden aangemaakt.\n")));
    EXPECT_TRUE(meldingen.berichten[0].tekst.endsWith(
        QStringLiteral("\nHet aanmaken van administratie Twee is onderbroken, maar het bestand %1").arg(twee) +
        nietVerwijderd))
        << meldingen.berichten[0].tekst.toStdString();
    EXPECT_TRUE(QFile::exists(Onderbroken::Aanmaak(2)));
    Init::Database_Centraal.uitvoeren(QStringLiteral("DROP TRIGGER weigeren"));
    EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QStringLiteral("Het aanmaken van administratie Twee is onderbroken; "
                                                                 "de administratie is niet aangemaakt.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));

    // A renumbering whose new row is refused, and whose copy then stays.
    meldingen.berichten.clear();
    const int id = drieMetEenRegelEnEen();
    hoofdrijWeigeren("UPDATE");
    {
        Verwijderweigering weigering([twee](const QString& pad) { return pad == twee; });
        EXPECT_FALSE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
    }
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De administratie kan niet worden hernummerd.\n")));
    EXPECT_TRUE(meldingen.berichten[0].tekst.endsWith(
        QStringLiteral("\nDe kopie van administratie Drie onder nummer 2 (%1)").arg(twee) + nietVerwijderd))
        << meldingen.berichten[0].tekst.toStdString();
    EXPECT_TRUE(QFile::exists(Onderbroken::Hernummering(3, 2)));
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(3)));
    Init::Database_Centraal.uitvoeren(QStringLiteral("DROP TRIGGER weigeren"));
    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de "
                                         "administratie heeft nog nummer 3.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(rijen(bestand(3), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("3")});
    controle.sluiten();
}

// A renumbering that another copy of the program (a second process, as
// another workplace is) runs holds the old file from before the copy until
// it is put aside: a write of this workplace into it waits and is refused,
// before the mark is set and once the copy stands, instead of landing in a
// file about to be put aside.
TEST_F(AdministratiesTest, HetOudeBestandBlijftVastgehoudenTijdensHetHernummeren)
{
    for (const char* punt : {"hernummeren: gemarkeerd", "hernummeren: nieuw bestand geplaatst"}) {
        SCOPED_TRACE(punt);
        const int id = drieMetEenRegelEnEen();
        Gestopt_Bij hernummering(QLatin1String(punt),
                                 [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); });
        ASSERT_TRUE(hernummering.Gestopt());
        const int wachttijd = Database::Wachttijd();
        Database::Wachttijd_Zetten(100);
        Database andere(QStringLiteral("andere_werkplek"));
        std::optional<DatabaseFout> fout;
        try {
            andere.openenBestaand(Init::Pad_Van_Administratie(3));
            fout = schrijvenDoor(andere, 3);
        } catch (const DatabaseFout& geweigerd) {
            fout = geweigerd;
        }
        andere.sluiten();
        Database::Wachttijd_Zetten(wachttijd);
        ASSERT_TRUE(fout) << "geschreven in een bestand dat wordt hernummerd";
        EXPECT_EQ(fout->storing(), DatabaseFout::Storing::Bezet);
        hernummering.Afbreken();
        Onderbroken::Herstellen();
        EXPECT_EQ(tel(bestand(3), QStringLiteral("tblKop")), 1);
        controle.sluiten();
    }
}

// Work that another copy of the program still does (a second process that
// holds its mark) is left to it by a start and by an attempt at that
// number, which says what the other workplace is doing; once that copy is
// gone, the next start undoes its work.
TEST_F(AdministratiesTest, WerkDatEenAndereKopieVasthoudtBlijftVanHaar)
{
    const struct {
        const char* wat;
        const char* punt;
        std::function<void(int id)> werk;
        std::function<bool(int id)> poging;
        const char* melding;
        const char* ongedaan;
    } gevallen[] = {
        {"hernummeren", "hernummeren: nieuw bestand geplaatst",
         [](int id) { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); },
         [](int id) { return Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); },
         "De administratie kan niet worden hernummerd.\nOp een andere werkplek wordt nu administratie Drie hernummerd "
         "naar nummer 2.",
         "Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de administratie heeft nog nummer 3."},
        {"aanmaken", "aanmaken: bestand geplaatst",
         [](int) { Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")); },
         [](int) { return Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")) != 0; },
         "De administratie kan niet worden aangemaakt.\nOp een andere werkplek wordt nu administratie Twee aangemaakt "
         "met nummer 2.",
         "Het aanmaken van administratie Twee is onderbroken; de administratie is niet aangemaakt."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        Gestopt_Bij ander(QLatin1String(geval.punt), [&geval, id] { geval.werk(id); });
        ASSERT_TRUE(ander.Gestopt());
        const QStringList bezig = administratiebestanden();

        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
        EXPECT_FALSE(geval.poging(id));
        EXPECT_EQ(meldingen.teksten(), QStringList{QLatin1String(geval.melding)});
        EXPECT_EQ(administratiebestanden(), bezig);

        ander.Afbreken();
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QLatin1String(geval.ongedaan)});
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000003.mdb")}));
    }
}

// Another workplace placed its file under the number first, and that file
// stands as this work's own would: the same size, time of change and
// change counter (as happens within one tick of the clock), but another
// identity. The refused work undoes only what it made: the other's file
// stays, and the user is told only that the number is taken.
TEST_F(AdministratiesTest, EenGeweigerdePlaatsingRaaktHetBestandVanEenAnderNiet)
{
    const QString twee = Init::Pad_Van_Administratie(2);
    // At the point the work reached, the other's file under number 2: a
    // copy of this work's finished file with another identity of the same
    // length, and this file's change counter and time of change.
    const auto andereEerst = [twee](const QString& punt) {
        if (!punt.endsWith(QLatin1String(": gemarkeerd")))
            return;
        const QStringList tijdelijk = QDir(Init::Map_Administraties).entryList({QStringLiteral("00000002.mdb.nieuw-*")});
        ASSERT_EQ(tijdelijk.size(), 1);
        const QString eigen = Init::Map_Administraties + tijdelijk[0];
        ASSERT_TRUE(QFile::copy(eigen, twee));
        {
            Database ander(QStringLiteral("ander"));
            ander.openen(twee);
            const QString werk = ander.waarde(QStringLiteral("SELECT Werk FROM tblWerk")).toString();
            ander.uitvoeren(QStringLiteral("UPDATE tblWerk SET Werk = ?"), {QString(werk.size(), u'a')});
            ander.sluiten();
        }
        QFile bron(eigen), doel(twee);
        ASSERT_TRUE(bron.open(QIODevice::ReadOnly) && doel.open(QIODevice::ReadWrite));
        const QByteArray kop = bron.read(100);
        for (const qint64 plek : {24, 92}) {
            doel.seek(plek);
            doel.write(kop.mid(plek, 4));
        }
        doel.close();
        struct stat info{};
        ASSERT_EQ(::stat(QFile::encodeName(eigen).constData(), &info), 0);
        const struct timespec tijden[2] = {info.st_atim, info.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(twee).constData(), tijden, 0), 0);
    };
    const struct {
        const char* wat;
        std::function<bool()> doen;
        const char* melding;
    } gevallen[] = {
        {"hernummeren",
         [this] { return Administraties::Wijzigen_Administratie(relatieId(3), 2, QStringLiteral("Twee")); },
         "De administratie kan niet worden hernummerd.\n"},
        {"aanmaken", [] { return Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")) != 0; },
         "De administratie kan niet worden aangemaakt.\n"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        drieMetEenRegelEnEen();
        Testpunt::Zetten(andereEerst);
        const bool gelukt = geval.doen();
        Testpunt::Zetten({});
        EXPECT_FALSE(gelukt);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QLatin1String(geval.melding) +
                              QStringLiteral("Het bestand %1 bestaat al en wordt niet vervangen.")
                                  .arg(QDir::toNativeSeparators(twee))});
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000002.mdb"), QStringLiteral("00000003.mdb")}));
        EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT substr(Werk, 1, 3) FROM tblWerk")),
                  QStringList{QStringLiteral("aaa")});
        controle.sluiten();
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
        EXPECT_TRUE(QFile::exists(twee));
    }
}

// An old file put back under its name after the renumbering was cut off:
// a journal left beside that name (a write of another file that was cut
// off, renamed or copied there) goes first, so that SQLite does not play
// it back onto the administration's file.
TEST_F(AdministratiesTest, TerugzettenRuimtEenAchtergeblevenJournaalEerstOp)
{
    const int id = drieMetEenRegelEnEen();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: oud bestand apart gezet"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    // A write into a database of its own, cut off: its journal is one that
    // SQLite plays back.
    const QString klad = Init::Map_Administraties + QStringLiteral("klad.db");
    {
        Database db(QStringLiteral("klad"));
        db.openen(klad);
        db.uitvoeren(QStringLiteral("CREATE TABLE t (a)"));
        db.uitvoeren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                    "INSERT INTO t SELECT randomblob(1000) FROM n"));
        db.sluiten();
    }
    ASSERT_TRUE(Afgebroken_Schrijven(klad, QStringLiteral("UPDATE t SET a = randomblob(1000)")));
    ASSERT_TRUE(QFile::rename(klad + QStringLiteral("-journal"), Init::Pad_Van_Administratie(3) + QStringLiteral("-journal")));
    QFile::remove(klad);

    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de "
                                         "administratie heeft nog nummer 3.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(bestand(3).waarde(QStringLiteral("PRAGMA integrity_check")), QVariant(QStringLiteral("ok")));
    EXPECT_EQ(rijen(controle, QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("3")});
}

// A start says what it did, and only once it is done: a put-back that the
// disk refuses is told as such and the copy stays until the old file is
// back; an old file that was changed after the copy is kept under a name of
// its own, told once, and stands in the way of no later renumbering; so is
// the old file an older version left aside without a word; and a mark that
// the disk will not remove brings no second report.
TEST_F(AdministratiesTest, EenStartZegtWatHijDeed)
{
    const QString drie = QDir::toNativeSeparators(Init::Pad_Van_Administratie(3));
    const QStringList drieBestanden{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                    QStringLiteral("00000003.mdb")};
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });

    // The put-back refused.
    int id = drieMetEenRegelEnEen();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: oud bestand apart gezet"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    {
        Schrijffout weigering(Schrijffout::Stap::Hernoemen, EIO, 0, Init::Map_Administraties);
        EXPECT_EQ(Onderbroken::Herstellen(),
                  QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken, "
                                             "maar het bestand van de administratie kan nu niet worden teruggezet als "
                                             "%1: de schijf geeft een schrijffout. De volgende start probeert het "
                                             "opnieuw.")
                                  .arg(drie)});
    }
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(2))) << "the copy went while the old file was aside";
    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de "
                                         "administratie heeft nog nummer 3.")});
    EXPECT_EQ(administratiebestanden(), drieBestanden);

    // The old file changed after the copy; then renumbered back and forth.
    id = oudBestandGewijzigdNaHernummeren();
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const QString watTeDoen = QStringLiteral("Staan daarin boekingen die in de administratie ontbreken, voer die dan "
                                             "opnieuw in; anders kunt u het bewaarde bestand verwijderen.");
    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt. Het oude "
                                         "bestand is na het kopiëren nog gewijzigd en is bewaard als %1; de "
                                         "administratie staat nu in het bestand %2. ")
                              .arg(QDir::toNativeSeparators(Init::Map_Administraties + bewaard),
                                   QDir::toNativeSeparators(Init::Pad_Van_Administratie(2))) +
                          watTeDoen});
    EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    EXPECT_EQ(tel(bestand(2), QStringLiteral("tblKop")), 1);
    controle.sluiten();
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 3, QStringLiteral("Drie")));
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000002.mdb"), bewaard}));

    // An older version's old file aside without its mark.
    id = drieMetEenRegelEnEen();
    ASSERT_TRUE(QFile::copy(Init::Pad_Van_Administratie(3), Onderbroken::Hernummerd(3, 2)));
    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het oude bestand van een eerder hernummeren van nummer 3 naar nummer 2 is "
                                         "bewaard als %1. ")
                              .arg(QDir::toNativeSeparators(Init::Map_Administraties + bewaard)) +
                          watTeDoen});
    EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();

    // A mark the disk will not remove.
    leegmaken();
    Administratie_Maken(1, QStringLiteral("Een"));
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("aanmaken: bestand geplaatst"),
                               [] { Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")); }));
    {
        const QString teken = Onderbroken::Aanmaak(2);
        Verwijderweigering weigering([teken](const QString& pad) { return pad == teken; });
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QStringLiteral("Het aanmaken van administratie Twee is "
                                                                     "onderbroken; de administratie is niet "
                                                                     "aangemaakt.")});
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
        EXPECT_TRUE(QFile::exists(teken));
    }
    EXPECT_NE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")), 0);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
}

// Where the system refuses to rename (another file system, a share that
// cannot): a new administration, a renumbering and a backup are refused
// with the disk's reason, and no copy stands in place of the rename.
TEST_F(AdministratiesTest, GeweigerdHernoemenLaatGeenKopie)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    const QString twee = QDir::toNativeSeparators(Init::Pad_Van_Administratie(2));
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });
    const QString backup = QDir::toNativeSeparators(Init::Map_Backup + QStringLiteral("00000001_20130305140709.mdb"));
    const QString reden =
        QStringLiteral(" kan niet worden aangemaakt: het bestand en zijn nieuwe plaats liggen op verschillende schijven.");
    const struct {
        const char* wat;
        QString map;
        std::function<bool()> doen;
        QString melding;
        QStringList backups;
    } gevallen[] = {
        {"nieuwe administratie", Init::Map_Administraties,
         [] { return Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")) != 0; },
         QStringLiteral("De administratie kan niet worden aangemaakt.\nHet bestand ") + twee + reden, {}},
        {"hernummeren", Init::Map_Administraties,
         [this] { return Administraties::Wijzigen_Administratie(relatieId(1), 2, QStringLiteral("Twee")); },
         QStringLiteral("De administratie kan niet worden hernummerd.\nHet bestand ") + twee + reden,
         {QStringLiteral("00000001_20130305140709.mdb")}},
        {"backup", Init::Map_Backup, [] { return Administratie::Backup_Maken(true); },
         QStringLiteral("De backup kan niet worden gemaakt.\nHet bestand ") + backup + reden, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        for (const QString& naam : QDir(Init::Map_Backup).entryList(QDir::Files))
            QFile::remove(Init::Map_Backup + naam);
        meldingen.berichten.clear();
        {
            Schrijffout weigering(Schrijffout::Stap::Hernoemen, EXDEV, 0, geval.map);
            EXPECT_FALSE(geval.doen());
        }
        EXPECT_EQ(meldingen.teksten(), QStringList{geval.melding});
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));
        EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files | QDir::Hidden), geval.backups);
        EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie")),
                  QStringList{QStringLiteral("1|Een")});
        EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
    }
}

// A file that a killed start of the program left half made goes at the
// next attempt, journal and all; the new file is made owner-only.
TEST_F(AdministratiesTest, AanmakenRuimtRestenOpEnIsAlleenVoorDeEigenaar)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    for (const char* rest : {"00000005.mdb.nieuw", "00000005.mdb.nieuw-journal", "00000005.mdb.nieuw-Ab12Cd",
                             "00000005.mdb.nieuw-Ab12Cd-journal", "00000005.mdb-journal"}) {
        QFile f(Init::Map_Administraties + QLatin1String(rest));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("rest van een afgebroken poging");
    }

    EXPECT_TRUE(Administraties::Aanmaken_Administratie(5, QStringLiteral("Vijf")));

    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                           QStringLiteral("00000005.mdb")}));
    EXPECT_EQ(QFileInfo(Init::Pad_Van_Administratie(5)).permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(tel(bestand(5), QStringLiteral("tblRelatie"), QStringLiteral("Rol = 3")), 1);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(AdministratiesTest, NaamWijzigenZonderHernummeren)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    Init::Klok_Zetten([] { return QDateTime(QDate(2014, 1, 2), QTime(9, 0)); });
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(relatieId(1), 1, QStringLiteral("Eén B.V.")));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam, DatumWijz FROM tblRelatie")),
              QStringList{QStringLiteral("1|Eén B.V.|2014-01-02")});
    EXPECT_EQ(rijen(Init::Database_Administratie, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
              QStringList{QStringLiteral("1|Eén B.V.")});
    EXPECT_TRUE(QDir(Init::Map_Backup).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
}

// --- Work of another workplace, and what a recovery says ------------------

// The texts a test expects of one file in the folder of the administrations.
QString getoond(const QString& naam)
{
    return QDir::toNativeSeparators(Init::Map_Administraties + naam);
}

// What a start says of the renumbering of Drie to 2 that it undid without
// knowing the copy as the work's: the old file back, the copy named.
QStringList teruggezetMetKopie()
{
    return {QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken; de administratie heeft "
                           "nog nummer 3."),
            QStringLiteral("Het bestand %1 blijft staan: het is mogelijk een kopie van administratie Drie van het "
                           "onderbroken hernummeren naar nummer 2, maar het programma kan dat niet nagaan. Staat daarin "
                           "niets dat u mist, dan kunt u het verwijderen.")
                .arg(getoond(QStringLiteral("00000002.mdb")))};
}

// Another workplace renumbers administration 3 to 2 and holds its work (a
// second process stopped in it): a delete, a renumbering and an opening of
// 3, and a new administration under its old number once the row moved, are
// refused with what the other workplace does, and nothing is touched.
TEST_F(AdministratiesTest, WerkEldersOpHetOudeNummerWeigertNieuwWerk)
{
    const char* const apartGezet = "hernummeren: oud bestand apart gezet";
    const QString bezig = QStringLiteral("Op een andere werkplek wordt nu administratie Drie hernummerd naar nummer 2.");
    const struct {
        const char* wat;
        const char* punt;
        bool drieHuidig;
        std::function<bool(int id)> doen;
        QString melding;
    } gevallen[] = {
        {"verwijderen", apartGezet, false,
         [this](int id) {
             meldingen.antwoorden << Melding::Antwoord::Ja;
             return Administraties::Verwijderen_Administratie(id);
         },
         QStringLiteral("De administratie Drie is niet verwijderd.\r\n") + bezig},
        {"hernummeren", apartGezet, true,
         [](int id) { return Administraties::Wijzigen_Administratie(id, 4, QStringLiteral("Vier")); },
         QStringLiteral("De administratie kan niet worden hernummerd.\n") + bezig},
        {"openen", apartGezet, false, [](int) { return Administraties::Activeren_Administratie(3); },
         QStringLiteral("De administratie kan niet worden geopend.\n") + bezig},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        if (geval.drieHuidig) {
            ASSERT_TRUE(Administraties::Activeren_Administratie(3));
        }
        Gestopt_Bij ander(QLatin1String(geval.punt),
                          [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); });
        ASSERT_TRUE(ander.Gestopt());
        const QStringList bezigeBestanden = administratiebestanden();
        const QString lijstVraag = QStringLiteral("SELECT Nummer || Naam FROM tblRelatie ORDER BY Nummer");
        const QStringList lijst = rijen(Init::Database_Centraal, lijstVraag);
        meldingen.berichten.clear();

        EXPECT_FALSE(geval.doen(id));
        EXPECT_EQ(meldingen.teksten(), QStringList{geval.melding});
        EXPECT_EQ(administratiebestanden(), bezigeBestanden);
        EXPECT_EQ(rijen(Init::Database_Centraal, lijstVraag), lijst);
        EXPECT_EQ(Init::Klantnr, geval.drieHuidig ? 3 : 1) << "the current administration stays open";
    }
}

// The row of the administration changed at another workplace while the
// work held its file: a renumbering whose row update changes no row is
// undone and kept out of the way, a delete whose row has another number is
// undone; each says why.
TEST_F(AdministratiesTest, EenEldersGewijzigdeRijStoptHetWerk)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const struct {
        const char* wat;
        const char* punt;
        const char* elders;
        std::function<bool(int id)> doen;
        QString melding;
        QStringList bestanden;
    } gevallen[] = {
        {"hernummeren", "hernummeren: oud bestand apart gezet", "DELETE FROM tblRelatie WHERE Nummer = 3",
         [](int id) { return Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); },
         QStringLiteral("De administratie kan niet worden hernummerd.\nDe administratie is intussen op een andere "
                        "werkplek verwijderd of gewijzigd.\nHet hernummeren van administratie 3 naar nummer 2 is "
                        "onderbroken. De lijst van administraties noemt haar niet meer; het bestand van de "
                        "administratie is bewaard als %1.")
             .arg(getoond(bewaard)),
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), bewaard}},
        {"verwijderen", "verwijderen: bestand apart gezet", "UPDATE tblRelatie SET Nummer = 4 WHERE Nummer = 3",
         [this](int id) {
             meldingen.antwoorden << Melding::Antwoord::Ja;
             return Administraties::Verwijderen_Administratie(id);
         },
         QStringLiteral("Er is een fout opgetreden tijdens het verwijderen van gegevens.\nDe administratie is "
                        "intussen op een andere werkplek gewijzigd."),
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000003.mdb")}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        Testpunt::Zetten([&geval](const QString& punt) {
            if (punt == QLatin1String(geval.punt))
                Init::Database_Centraal.uitvoeren(QLatin1String(geval.elders));
        });
        meldingen.berichten.clear();
        EXPECT_FALSE(geval.doen(id));
        Testpunt::Zetten({});
        ASSERT_FALSE(meldingen.berichten.isEmpty());
        EXPECT_EQ(meldingen.berichten.last().tekst, geval.melding);
        EXPECT_EQ(administratiebestanden(), geval.bestanden);
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    }
}

// Another workplace deletes administration 3 and holds its file aside (a
// second process stopped between the put-aside and the rows), also while
// its rename stands half done under both names: a start leaves every name
// alone. Once that workplace is gone, the next start undoes the delete.
TEST_F(AdministratiesTest, EenVerwijderingElderBlijftVanHaar)
{
    const int wachttijd = Database::Wachttijd();
    Database::Wachttijd_Zetten(100);
    for (const bool tweedeNaam : {false, true}) {
        SCOPED_TRACE(tweedeNaam ? "met tweede naam" : "apart");
        const int id = drieMetEenRegelEnEen();
        meldingen.antwoorden << Melding::Antwoord::Ja;
        Gestopt_Bij ander(QStringLiteral("verwijderen: bestand apart gezet"),
                          [id] { Administraties::Verwijderen_Administratie(id); });
        ASSERT_TRUE(ander.Gestopt());
        if (tweedeNaam) {
            ASSERT_EQ(::link(QFile::encodeName(Onderbroken::Apart(3)).constData(),
                             QFile::encodeName(Init::Pad_Van_Administratie(3)).constData()),
                      0);
        }
        const QStringList bezig = administratiebestanden();

        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
        EXPECT_EQ(administratiebestanden(), bezig);

        ander.Afbreken();
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QStringLiteral("Het verwijderen van administratie Drie is "
                                                                        "onderbroken; de administratie is niet "
                                                                        "verwijderd.")});
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000003.mdb")}));
    }
    Database::Wachttijd_Zetten(wachttijd);
}

// A delete cut off with its file aside, and another file under its number
// meanwhile, with a journal of its own: the put-back is refused, and that
// journal stays, as it belongs to the other file.
TEST_F(AdministratiesTest, EenTerugzettingLaatHetJournaalVanEenAnderStaan)
{
    const int id = drieMetEenRegelEnEen();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("verwijderen: bestand apart gezet"), [this, id] {
        meldingen.antwoorden << Melding::Antwoord::Ja;
        Administraties::Verwijderen_Administratie(id);
    }));
    const QString drie = Init::Pad_Van_Administratie(3);
    ASSERT_TRUE(QFile::copy(Init::Pad_Van_Administratie(0), drie));
    QFile journaal(drie + QStringLiteral("-journal"));
    ASSERT_TRUE(journaal.open(QIODevice::WriteOnly));
    journaal.write("van het andere bestand");
    journaal.close();

    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het verwijderen van administratie Drie is onderbroken, maar het bestand van de "
                                         "administratie kan nu niet worden teruggezet als %1: er staat al een bestand "
                                         "met die naam. De volgende start probeert het opnieuw.")
                              .arg(QDir::toNativeSeparators(drie))});
    EXPECT_TRUE(journaal.exists());
}

// A renumbering killed after its row, then another workplace's new
// administration under the old number: the start finishes the renumbering
// without a word, and names no other administration.
TEST_F(AdministratiesTest, EenAfgemaakteHernummeringHeetNooitOnderbroken)
{
    const int id = drieMetEenRegelEnEen();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: hoofddatabase bijgewerkt"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, Klantnr) VALUES ('Nieuw', 3, 3, 0)"));
    ASSERT_TRUE(QFile::copy(Init::Pad_Van_Administratie(0), Init::Pad_Van_Administratie(3)));

    EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000002.mdb"), QStringLiteral("00000003.mdb")}));
}

// Two workplaces work on one number at once, both past the checks: the one
// whose file comes second is told what the other, which holds its work
// still, is doing, with the administration and the number.
TEST_F(AdministratiesTest, DeVerliezerVanEenNummerHoortWatDeAndereDoet)
{
    const struct {
        const char* wat;
        const char* punt;
        std::function<bool()> doen;
        std::function<QString()> anderTeken;
        const char* anderTekst;
        QString melding;
    } gevallen[] = {
        {"aanmaken", "aanmaken: gemarkeerd",
         [] { return Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")) != 0; },
         [] { return Onderbroken::Hernummering(3, 2); }, "werk 0\n",
         QStringLiteral("De administratie kan niet worden aangemaakt.\nOp een andere werkplek wordt nu administratie "
                        "Drie hernummerd naar nummer 2.")},
        {"hernummeren", "hernummeren: gemarkeerd",
         [] { return Administraties::Wijzigen_Administratie(relatieId(3), 2, QStringLiteral("Twee")); },
         [] { return Onderbroken::Aanmaak(2); }, "naam Nieuw\n",
         QStringLiteral("De administratie kan niet worden hernummerd.\nOp een andere werkplek wordt nu administratie "
                        "Nieuw aangemaakt met nummer 2.")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        drieMetEenRegelEnEen();
        // The other workplace sets its mark and places its file once this
        // one has set its own, and holds them.
        std::optional<Gestopt_Bij> ander;
        Testpunt::Zetten([&](const QString& punt) {
            if (punt != QLatin1String(geval.punt) || ander)
                return;
            ander.emplace(QStringLiteral("ander: geplaatst"), [&geval] {
                Werkteken teken(geval.anderTeken());
                QString fout;
                if (teken.Zetten(geval.anderTekst, Init::Pad_Van_Administratie(2), fout) == Werkteken::Uitkomst::Gezet &&
                    QFile::copy(Init::Pad_Van_Administratie(0), Init::Pad_Van_Administratie(2)))
                    Testpunt::Bereikt("ander: geplaatst");
            });
        });
        meldingen.berichten.clear();
        EXPECT_FALSE(geval.doen());
        Testpunt::Zetten({});
        ASSERT_TRUE(ander && ander->Gestopt());
        EXPECT_EQ(meldingen.teksten(), QStringList{geval.melding});
    }
}

// Whether another process holds SQLite's exclusive lock on the database
// file pad, as a connection that holds the file whole does; not the shared
// lock that every connection takes for a moment as it opens the file.
bool vergrendeldDoorAnder(const QString& pad)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A read lock on SQLite's shared bytes conflicts only with the write
    // lock that the exclusive lock puts on them.
    struct flock slot{};
    slot.l_type = F_RDLCK;
    slot.l_whence = SEEK_SET;
    slot.l_start = 0x40000000 + 2;  // SQLite's shared bytes, after its pending and reserved byte
    slot.l_len = 510;
    const bool vergrendeld = ::fcntl(fd, F_GETLK, &slot) == 0 && slot.l_type != F_UNLCK;
    ::close(fd);
    return vergrendeld;
}

// Two workplaces renumber administration 3 at once: the second waits for
// the file the first took just before it, then finds the administration
// renumbered, and says so; the first finishes without keeping anything.
TEST_F(AdministratiesTest, TweeHernummeringenVanEenAdministratie)
{
    const int id = drieMetEenRegelEnEen();
    const QString drie = Init::Pad_Van_Administratie(3);
    Gestopt_Bij eerste(QStringLiteral("hernummeren: begonnen"),
                       [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); });
    ASSERT_TRUE(eerste.Gestopt());
    // The first takes the file once the second is about to.
    Testpunt::Zetten([&](const QString& punt) {
        if (punt != QLatin1String("hernummeren: begonnen"))
            return;
        eerste.Verder();
        for (int keer = 0; keer < 10000 && !vergrendeldDoorAnder(drie); ++keer)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    EXPECT_FALSE(Administraties::Wijzigen_Administratie(id, 4, QStringLiteral("Vier")));
    Testpunt::Zetten({});
    eerste.Wachten();

    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("De administratie kan niet worden hernummerd.\nDe "
                                                              "administratie is intussen op een andere werkplek "
                                                              "hernummerd naar nummer 2.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000002.mdb")}));
    EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("2")});
}

// An old file that carries no identity (the program could not write it)
// and stands as the mark recorded it is the original: it goes; one that
// changed since may hold work, and is kept with words that say only what
// the program knows.
TEST_F(AdministratiesTest, EenOudBestandZonderIdentiteit)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    for (const bool gewijzigd : {false, true}) {
        SCOPED_TRACE(gewijzigd ? "gewijzigd" : "ongewijzigd");
        const int id = drieMetEenRegelEnEen();
        ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: hoofddatabase bijgewerkt"),
                                   [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
        // As a file the program may only read: no identity, and the mark
        // records how it stands.
        const QString apart = Onderbroken::Hernummerd(3, 2);
        {
            Database oud(QStringLiteral("oud"));
            oud.openen(apart);
            oud.uitvoeren(QStringLiteral("DROP TABLE tblWerk"));
            oud.sluiten();
            oud.openenAlleenLezen(apart);
            const std::optional<Databasebestand::Stand> stand = Databasebestand::Stand_Van(oud);
            oud.sluiten();
            ASSERT_TRUE(stand);
            QFile teken(Onderbroken::Hernummering(3, 2));
            ASSERT_TRUE(teken.open(QIODevice::ReadWrite));
            QByteArray inhoud = teken.readAll();
            const qsizetype begin = inhoud.indexOf("oud ");
            inhoud.replace(begin, inhoud.indexOf('\n', begin) - begin,
                           "oud " + QByteArray::number(stand->grootte) + ' ' + QByteArray::number(stand->tijd) + ' ' +
                               QByteArray::number(stand->wijzigingen));
            teken.resize(0);
            teken.write(inhoud);
            teken.close();
        }
        if (gewijzigd) {
            Database oud(QStringLiteral("oud"));
            oud.openen(apart);
            oud.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (2, 'V', 3)"));
            oud.sluiten();
        }

        QStringList bestanden{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                              QStringLiteral("00000002.mdb")};
        QStringList verwacht;
        if (gewijzigd) {
            verwacht << QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt. Het oude "
                                       "bestand is na het kopiëren mogelijk nog gewijzigd en is bewaard als %1; de "
                                       "administratie staat nu in het bestand %2. Staan daarin boekingen die in de "
                                       "administratie ontbreken, voer die dan opnieuw in; anders kunt u het bewaarde "
                                       "bestand verwijderen.")
                            .arg(getoond(bewaard), getoond(QStringLiteral("00000002.mdb")));
            bestanden << bewaard;
        }
        EXPECT_EQ(Onderbroken::Herstellen(), verwacht);
        EXPECT_EQ(administratiebestanden(), bestanden);
    }
}

// A start that kept an old file is killed before the user saw it: after
// the rename, while the message is on screen, and between the two steps of
// a rename by a second name. The next start tells the kept file, once, and
// no second name of it stays.
TEST_F(AdministratiesTest, EenBewaardBestandWordtVerteldTotHetIsGezien)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const QString verteld =
        QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt. Het oude bestand is na het "
                       "kopiëren nog gewijzigd en is bewaard als %1; de administratie staat nu in het bestand %2. Staan "
                       "daarin boekingen die in de administratie ontbreken, voer die dan opnieuw in; anders kunt u het "
                       "bewaarde bestand verwijderen.")
            .arg(getoond(bewaard), getoond(QStringLiteral("00000002.mdb")));
    enum class Geval { Na_Het_Hernoemen, Tijdens_De_Melding, Met_Tweede_Naam };
    for (const Geval geval : {Geval::Na_Het_Hernoemen, Geval::Tijdens_De_Melding, Geval::Met_Tweede_Naam}) {
        SCOPED_TRACE(int(geval));
        oudBestandGewijzigdNaHernummeren();
        if (geval == Geval::Tijdens_De_Melding) {
            ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("start: getoond"), [] {
                Onderbroken::Herstellen([](const QStringList&) { Testpunt::Bereikt("start: getoond"); });
            }));
        } else {
            ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: oud bestand bewaard"),
                                       [] { Onderbroken::Herstellen(); }));
        }
        if (geval == Geval::Met_Tweede_Naam) {
            ASSERT_EQ(::link(QFile::encodeName(Init::Map_Administraties + bewaard).constData(),
                             QFile::encodeName(Onderbroken::Hernummerd(3, 2)).constData()),
                      0);
        }

        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{verteld});
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000002.mdb"), bewaard}));
    }
}

// A renumbering cut off before its row, and the user puts his own backup
// under the old number: the old file is kept beside it and told, the
// work's own unchanged copy goes with it, and the renumbering can be done
// again.
TEST_F(AdministratiesTest, DeKopieGaatMetHetBewaardeOrigineel)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const int id = drieMetEenRegelEnEen();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: oud bestand apart gezet"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    ASSERT_TRUE(QFile::copy(Onderbroken::Hernummerd(3, 2), Init::Pad_Van_Administratie(3)));

    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken. Onder "
                                         "nummer 3 staat intussen een ander bestand; het bestand van de administratie "
                                         "is bewaard als %1.")
                              .arg(getoond(bewaard))});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000003.mdb"), bewaard}));
    EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
}

// A mark that cannot be opened (a folder, a link that leads nowhere) is
// named with the reason at every start; the old file it keeps aside comes
// back without it while the list has the administration under its old
// number, and a file it cannot place is named.
TEST_F(AdministratiesTest, EenOnleesbareAantekeningWordtGenoemd)
{
    const struct {
        const char* wat;
        std::function<void()> werk;
        const char* punt;
        std::function<QString()> teken;
        bool map;
        QStringList verwacht;
        QStringList bestanden;
    } gevallen[] = {
        {"hernummeren als map",
         [] { Administraties::Wijzigen_Administratie(relatieId(3), 2, QStringLiteral("Twee")); },
         "hernummeren: oud bestand apart gezet", [] { return Onderbroken::Hernummering(3, 2); }, true,
         {QStringLiteral("Het programma kan zijn aantekening %1 van het hernummeren van administratie Drie naar nummer "
                         "2 niet lezen: er staat een map met die naam. De volgende start probeert het opnieuw.")
              .arg(getoond(QStringLiteral("00000003.mdb.hernummering-00000002"))),
          teruggezetMetKopie()[0], teruggezetMetKopie()[1]},
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"),
          QStringLiteral("00000003.mdb")}},
        {"aanmaken als koppeling", [] { Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")); },
         "aanmaken: bestand geplaatst", [] { return Onderbroken::Aanmaak(2); }, false,
         {QStringLiteral("Het programma kan zijn aantekening %1 van het aanmaken van administratie 2 niet lezen: er "
                         "staat een koppeling met die naam. De volgende start probeert het opnieuw.")
              .arg(getoond(QStringLiteral("00000002.mdb.aanmaak"))),
          QStringLiteral("Het bestand %1 blijft staan: het is mogelijk het bestand van het onderbroken aanmaken van "
                         "administratie 2, maar het programma kan dat niet nagaan. Staat daarin niets dat u mist, dan "
                         "kunt u het verwijderen.")
              .arg(getoond(QStringLiteral("00000002.mdb")))},
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"),
          QStringLiteral("00000003.mdb")}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        drieMetEenRegelEnEen();
        ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt), geval.werk));
        const QString teken = geval.teken();
        ASSERT_TRUE(QFile::remove(teken));
        if (geval.map)
            ASSERT_TRUE(QDir().mkdir(teken));
        else
            ASSERT_EQ(::symlink("nergens", QFile::encodeName(teken).constData()), 0);

        EXPECT_EQ(Onderbroken::Herstellen(), geval.verwacht);
        EXPECT_EQ(administratiebestanden(), geval.bestanden);
        if (geval.map)
            QDir().rmdir(teken);
        else
            QFile::remove(teken);
    }
}

// A mark whose content was cut off is said to be damaged, and what it
// would have said of the files is not relied on: no file is called
// changed that the program does not know to be, and every file it leaves
// is named.
TEST_F(AdministratiesTest, EenBeschadigdeAantekeningZegtAlleenWatHetProgrammaWeet)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const QString beschadigd = QStringLiteral("De aantekening %1 van het hernummeren van administratie %2 naar nummer "
                                              "2 is beschadigd; het programma kan daaruit niet opmaken welke bestanden "
                                              "van dat werk zijn.");
    const QString teken = getoond(QStringLiteral("00000003.mdb.hernummering-00000002"));
    const QStringList voorDeRij{beschadigd.arg(teken, QStringLiteral("Drie")), teruggezetMetKopie()[0],
                                teruggezetMetKopie()[1]};
    const QStringList voorDeRijBestanden{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                         QStringLiteral("00000002.mdb"), QStringLiteral("00000003.mdb")};
    // The mark cut off inside the line that starts so.
    const auto afkappenIn = [](const char* begin) {
        return [begin](const QByteArray& inhoud) { return inhoud.left(inhoud.indexOf(begin) + 3); };
    };
    const auto zonderRegel = [](const char* begin) {
        return [begin](QByteArray inhoud) {
            const qsizetype regel = inhoud.indexOf(begin);
            return inhoud.remove(regel, inhoud.indexOf('\n', regel) + 1 - regel);
        };
    };
    const struct {
        const char* wat;
        const char* punt;
        std::function<QByteArray(QByteArray)> bewerken;
        QStringList verwacht;
        QStringList bestanden;
    } gevallen[] = {
        {"voor de rij, in de regel van de kopie", "hernummeren: oud bestand apart gezet", afkappenIn("nieuw "),
         voorDeRij, voorDeRijBestanden},
        {"een regel van onbekende vorm", "hernummeren: oud bestand apart gezet",
         [](const QByteArray& inhoud) { return inhoud + "later 1\n"; }, voorDeRij, voorDeRijBestanden},
        {"een identiteit van de verkeerde vorm", "hernummeren: oud bestand apart gezet",
         [](QByteArray inhoud) { return inhoud.replace(5, 4, "XYZ-"); }, voorDeRij, voorDeRijBestanden},
        {"zonder de stand van het oude bestand", "hernummeren: oud bestand apart gezet", zonderRegel("oud "),
         voorDeRij, voorDeRijBestanden},
        {"na de rij, in de eerste regel", "hernummeren: hoofddatabase bijgewerkt", afkappenIn("werk "),
         {beschadigd.arg(teken, QStringLiteral("Twee")),
          QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt. Het oude bestand is na het "
                         "kopiëren mogelijk nog gewijzigd en is bewaard als %1; de administratie staat nu in het "
                         "bestand %2. Staan daarin boekingen die in de administratie ontbreken, voer die dan opnieuw "
                         "in; anders kunt u het bewaarde bestand verwijderen.")
              .arg(getoond(bewaard), getoond(QStringLiteral("00000002.mdb")))},
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"), bewaard}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt),
                                   [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
        QFile mark(Onderbroken::Hernummering(3, 2));
        ASSERT_TRUE(mark.open(QIODevice::ReadWrite));
        const QByteArray inhoud = geval.bewerken(mark.readAll());
        ASSERT_TRUE(mark.resize(0));
        mark.write(inhoud);
        mark.close();

        EXPECT_EQ(Onderbroken::Herstellen(), geval.verwacht);
        EXPECT_EQ(administratiebestanden(), geval.bestanden);
    }
}

// A new administration that was made, but whose mark the disk will not
// remove, says so at once, not only at the next attempt on its number.
TEST_F(AdministratiesTest, EenBlijvendeAantekeningVanEenNieuweAdministratieWordtMeteenGemeld)
{
    drieMetEenRegelEnEen();
    const QString teken = Onderbroken::Aanmaak(2);
    Verwijderweigering weigering([teken](const QString& pad) { return pad == teken; });
    EXPECT_NE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")), 0);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het werk aan administratie Twee is afgerond, maar het programma kan zijn "
                                         "aantekening daarvan in de map %1 niet verwijderen: %2")
                              .arg(QDir::toNativeSeparators(Init::Map_Administraties), Schijf::Reden(EBUSY))});
}

// A new administration whose name holds line breaks (an older version
// stored such names), cut off once its file was placed: its mark reads
// back whole, and the next start undoes it, naming it.
TEST_F(AdministratiesTest, EenNaamMetRegeleindenInDeAantekening)
{
    leegmaken();
    Administratie_Maken(1, QStringLiteral("Een"));
    const QString naam = QStringLiteral("Drie\r\nVier\n");
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("aanmaken: bestand geplaatst"),
                               [naam] { Administraties::Aanmaken_Administratie(3, naam); }));

    EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QStringLiteral("Het aanmaken van administratie Drie\r\nVier is "
                                                                    "onderbroken; de administratie is niet "
                                                                    "aangemaakt.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));
    EXPECT_NE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")), 0);
}

// A file the program made (it carries the identity of the new
// administration) that the program may only read: renumbered without a
// fault, or cut off by a kill at any point and then recovered at the next
// start, it leaves one file with the books, no kept duplicate, and no words
// about another's file.
TEST_F(AdministratiesTest, EenAlleenLeesbaarBestandWordtNietDubbelBewaard)
{
    const struct {
        const char* punt;
        int nummer;  // under which the books end up
    } gevallen[] = {
        {nullptr, 2},
        {"hernummeren: gemarkeerd", 3},
        {"hernummeren: nieuw bestand geplaatst", 3},
        {"hernummeren: oud bestand apart gezet", 3},
        {"hernummeren: hoofddatabase bijgewerkt", 2},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.punt ? geval.punt : "zonder onderbreking");
        leegmaken();
        Administratie_Maken(1, QStringLiteral("Een"));
        ASSERT_NE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Drie")), 0);
        const int id = relatieId(3);
        AlleenLezen alleenLezen(Init::Pad_Van_Administratie(3));
        meldingen.berichten.clear();
        if (geval.punt) {
            ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt),
                                       [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
            for (const QString& tekst : Onderbroken::Herstellen())
                EXPECT_FALSE(tekst.contains(QStringLiteral("bewaard")) || tekst.contains(QStringLiteral("niet het")))
                    << tekst.toStdString();
        } else {
            EXPECT_TRUE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
            EXPECT_EQ(meldingen.teksten(), QStringList());
        }
        // What a kill left under a temporary name is the start's cleaning's.
        QStringList bestanden = administratiebestanden();
        bestanden.removeIf([](const QString& naam) { return Bestandsopslag::Is_Tijdelijk(naam); });
        EXPECT_EQ(bestanden, (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                          QStringLiteral("%1.mdb").arg(geval.nummer, 8, 10, QLatin1Char('0'))}));
    }
}

// A renumbering of Drie (3) to 2 is cut off; the user puts an older backup
// back as 00000003.mdb. The next start keeps the old file aside and is cut
// off before the copy; the user deletes the kept file he was not told of.
// The following start does not take the backup for the original: the copy,
// the only file with the newest books, stays and is told.
TEST_F(AdministratiesTest, DeLaatsteKopieVanDeNieuwsteBoekenBlijft)
{
    const int id = drieMetEenRegelEnEen();
    const QString drie = Init::Pad_Van_Administratie(3);
    const QString backup = Init::Map_Backup + QStringLiteral("oud.mdb");
    ASSERT_TRUE(QFile::copy(drie, backup));
    {
        Database db(QStringLiteral("nieuwste"));
        db.openen(drie);
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (2, 'V', 3)"));
        db.sluiten();
    }
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: oud bestand apart gezet"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    ASSERT_TRUE(QFile::copy(backup, drie));
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("herstellen: oud bestand bewaard"), [] { Onderbroken::Herstellen(); }));
    const QStringList bewaard = QDir(Init::Map_Administraties).entryList({QStringLiteral("*_bewaard_*")});
    ASSERT_EQ(bewaard.size(), 1);
    ASSERT_TRUE(QFile::remove(Init::Map_Administraties + bewaard[0]));

    EXPECT_EQ(Onderbroken::Herstellen(),
              QStringList{QStringLiteral("Het hernummeren van administratie Drie naar nummer 2 is onderbroken. Het "
                                         "bestand %1, de kopie van de administratie onder nummer 2, blijft staan: het "
                                         "programma kan niet nagaan of het bestand onder nummer 3 alles bevat wat de "
                                         "kopie bevat. Staan daarin boekingen die in de administratie ontbreken, voer "
                                         "die dan opnieuw in; anders kunt u het bewaarde bestand verwijderen.")
                              .arg(getoond(QStringLiteral("00000002.mdb")))});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000002.mdb"), QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(rijen(bestand(2), QStringLiteral("SELECT Boekstuknr FROM tblKop ORDER BY Boekstuknr")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(Onderbroken::Herstellen(), QStringList()) << "told once";
}

// A renumbering waits for the file while another workplace deletes or
// renumbers the administration (its file gone before this one opens it,
// or moved while this one waits for the hold): it says what the other did,
// not that a file is missing.
TEST_F(AdministratiesTest, EenHernummeringDieWachtteHoortWatDeAndereDeed)
{
    const struct {
        const char* wat;
        const char* punt;
        const char* rij;
        QString bestand;  // where the file of 3 went
        QString melding;
        QStringList bestanden;
    } gevallen[] = {
        {"verwijderd", "hernummeren: begonnen", "DELETE FROM tblRelatie WHERE Nummer = 3",
         QDir::tempPath() + QStringLiteral("/tallo_verwijderd.mdb"),
         QStringLiteral("De administratie is intussen op een andere werkplek verwijderd."),
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}},
        {"hernummerd", "slot: genomen", "UPDATE tblRelatie SET Nummer = 4 WHERE Nummer = 3",
         Init::Pad_Van_Administratie(4),
         QStringLiteral("De administratie is intussen op een andere werkplek hernummerd naar nummer 4."),
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000004.mdb")}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        bool gedaan = false;
        Testpunt::Zetten([&](const QString& punt) {
            if (punt != QLatin1String(geval.punt) || gedaan)
                return;
            gedaan = true;
            Init::Database_Centraal.uitvoeren(QLatin1String(geval.rij));
            QFile::rename(Init::Pad_Van_Administratie(3), geval.bestand);
        });
        meldingen.berichten.clear();
        EXPECT_FALSE(Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")));
        Testpunt::Zetten({});
        EXPECT_TRUE(gedaan);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden hernummerd.\n") + geval.melding});
        EXPECT_EQ(administratiebestanden(), geval.bestanden);
        QFile::remove(geval.bestand);
    }
}

// Two starts meet one cut-off delete: the other puts the file back while
// this one looks at it, before this one opens it or while it waits for
// the hold. This one says that the administration is back, not that a file
// stands in the way.
TEST_F(AdministratiesTest, TweeStartsBijEenOnderbrokenVerwijdering)
{
    const struct {
        const char* wat;
        const char* punt;
        std::function<void()> ander;
    } gevallen[] = {
        {"voor het openen", "herstellen: apart gevonden",
         // The other start, as a process of its own, to its end.
         [] { Afgebroken_Bij(QStringLiteral("-"), [] { Onderbroken::Herstellen(); }); }},
        {"tijdens het wachten", "slot: genomen",
         // What the other start did just before it let go of the file.
         [] { QFile::rename(Onderbroken::Apart(3), Init::Pad_Van_Administratie(3)); }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("verwijderen: bestand apart gezet"), [this, id] {
            meldingen.antwoorden << Melding::Antwoord::Ja;
            Administraties::Verwijderen_Administratie(id);
        }));
        bool gedaan = false;
        Testpunt::Zetten([&](const QString& punt) {
            if (punt != QLatin1String(geval.punt) || gedaan)
                return;
            gedaan = true;
            geval.ander();
        });
        const QStringList teksten = Onderbroken::Herstellen();
        Testpunt::Zetten({});
        EXPECT_TRUE(gedaan);
        EXPECT_EQ(teksten, QStringList{QStringLiteral("Het verwijderen van administratie Drie is onderbroken; de "
                                                      "administratie is niet verwijderd.")});
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"),
                                                         QStringLiteral("00000001.mdb"), QStringLiteral("00000003.mdb")}));
    }
}

// Another workplace deletes administration 3 and holds its file aside: a
// renumbering and an opening of 3 here, and the start's opening of it, are
// refused with what that workplace does.
TEST_F(AdministratiesTest, EenVerwijderingEldersWeigertNieuwWerk)
{
    const int wachttijd = Database::Wachttijd();
    Database::Wachttijd_Zetten(100);
    const QString bezig = QStringLiteral("Op een andere werkplek wordt nu administratie Drie verwijderd.");
    const struct {
        const char* wat;
        std::function<QString(int id)> doen;  // what the user is told
        QString melding;
    } gevallen[] = {
        {"hernummeren",
         [this](int id) {
             Administraties::Wijzigen_Administratie(id, 4, QStringLiteral("Vier"));
             return meldingen.teksten().join(QLatin1Char('|'));
         },
         QStringLiteral("De administratie kan niet worden hernummerd.\n") + bezig},
        {"openen",
         [this](int) {
             Administraties::Activeren_Administratie(3);
             return meldingen.teksten().join(QLatin1Char('|'));
         },
         QStringLiteral("De administratie kan niet worden geopend.\n") + bezig},
        {"openen bij de start",
         [](int) {
             try {
                 Administratie::Administratie_Omzetten(3);
             } catch (const DatabaseFout& fout) {
                 return fout.melding();
             }
             return QString();
         },
         bezig},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const int id = drieMetEenRegelEnEen();
        meldingen.antwoorden << Melding::Antwoord::Ja;
        Gestopt_Bij ander(QStringLiteral("verwijderen: bestand apart gezet"),
                          [id] { Administraties::Verwijderen_Administratie(id); });
        ASSERT_TRUE(ander.Gestopt());
        const QStringList bestanden = administratiebestanden();
        meldingen.berichten.clear();

        EXPECT_EQ(geval.doen(id), geval.melding);
        EXPECT_EQ(administratiebestanden(), bestanden);
        EXPECT_EQ(Init::Klantnr, 1);
    }
    Database::Wachttijd_Zetten(wachttijd);
}

// A delete is confirmed while another workplace began to renumber the
// administration during the question: it is refused after the question,
// and that renumbering ends with the books under the new number, nothing
// kept aside.
TEST_F(AdministratiesTest, EenVerwijderingKijktNaDeVraagOpnieuw)
{
    const int id = drieMetEenRegelEnEen();
    std::optional<Gestopt_Bij> ander;
    Testpunt::Zetten([&](const QString& punt) {
        if (punt == QLatin1String("verwijderen: bevestigd") && !ander)
            ander.emplace(QStringLiteral("hernummeren: oud bestand apart gezet"),
                          [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); });
    });
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administraties::Verwijderen_Administratie(id));
    Testpunt::Zetten({});
    ASSERT_TRUE(ander && ander->Gestopt());
    ASSERT_FALSE(meldingen.berichten.isEmpty());
    EXPECT_EQ(meldingen.berichten.last().tekst,
              QStringLiteral("De administratie Drie is niet verwijderd.\r\nOp een andere werkplek wordt nu administratie "
                             "Drie hernummerd naar nummer 2."));

    ander->Verder();
    ander->Wachten();
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000002.mdb")}));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer || Naam FROM tblRelatie ORDER BY Nummer")),
              (QStringList{QStringLiteral("1Een"), QStringLiteral("2Twee")}));
}

// Work whose row the main database lists as done is finished, not work
// going on, while its mark still waits: a renumbering of Drie (3) to 2
// between its row and its end, and a start whose message of a kept old
// file stands (both a second process stopped there). Meanwhile the others
// make the old number, renumber and delete the new one; the kept file is
// told once, also by a start that comes after one killed while its
// message stood, after another administration took the old number.
TEST_F(AdministratiesTest, GedaanWerkHoudtNiemandTegen)
{
    Init::Klok_Zetten([] { return QDateTime(QDate(2026, 12, 15), QTime(11, 30, 5)); });
    const QString bewaard = QStringLiteral("00000003_bewaard_20261215-113005.mdb");
    const QString afgemaakt = QStringLiteral("Het hernummeren van administratie Twee naar nummer 2 is afgemaakt. Het oude "
                                             "bestand is na het kopiëren nog gewijzigd en is bewaard als %1; de "
                                             "administratie staat nu in het bestand %2. Staan daarin boekingen die in "
                                             "de administratie ontbreken, voer die dan opnieuw in; anders kunt u het "
                                             "bewaarde bestand verwijderen.")
                                  .arg(getoond(bewaard), getoond(QStringLiteral("00000002.mdb")));
    enum class Stop { Einde, Start, Start_Afgebroken };
    const struct {
        const char* wat;
        Stop stop;
        std::function<bool()> doen;
        QStringList bestanden;
        QStringList daarna;  // what a start says once the other is gone
    } gevallen[] = {
        {"aanmaken op het oude nummer, voor het einde", Stop::Einde,
         [] { return Administraties::Aanmaken_Administratie(3, QStringLiteral("Nieuw")) != 0; },
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"),
          QStringLiteral("00000003.mdb")},
         {}},
        {"aanmaken op het oude nummer", Stop::Start,
         [] { return Administraties::Aanmaken_Administratie(3, QStringLiteral("Nieuw")) != 0; },
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"),
          QStringLiteral("00000003.mdb"), bewaard},
         {}},
        {"hernummeren", Stop::Start,
         [] { return Administraties::Wijzigen_Administratie(relatieId(2), 4, QStringLiteral("Vier")); },
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), bewaard, QStringLiteral("00000004.mdb")},
         {}},
        {"verwijderen", Stop::Start,
         [this] {
             meldingen.antwoorden << Melding::Antwoord::Ja;
             return Administraties::Verwijderen_Administratie(relatieId(2));
         },
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), bewaard},
         {}},
        {"aanmaken op het oude nummer, de start afgebroken", Stop::Start_Afgebroken,
         [] { return Administraties::Aanmaken_Administratie(3, QStringLiteral("Nieuw")) != 0; },
         {QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"), QStringLiteral("00000002.mdb"),
          QStringLiteral("00000003.mdb"), QStringLiteral("00000003.mdb.hernummering-00000002"), bewaard},
         {afgemaakt}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        std::optional<Gestopt_Bij> ander;
        if (geval.stop == Stop::Einde) {
            const int id = drieMetEenRegelEnEen();
            ander.emplace(QStringLiteral("hernummeren: hoofddatabase bijgewerkt"),
                          [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); });
        } else {
            oudBestandGewijzigdNaHernummeren();
            // Killed between its row and the word in its mark: the list
            // alone says that it is done.
            QFile mark(Onderbroken::Hernummering(3, 2));
            ASSERT_TRUE(mark.open(QIODevice::ReadWrite));
            const QByteArray inhoud = mark.readAll();
            ASSERT_TRUE(inhoud.endsWith("klaar\n"));
            ASSERT_TRUE(mark.resize(inhoud.size() - 6));
            mark.close();
            ander.emplace(QStringLiteral("herstellen: gemeld"), [] {
                Onderbroken::Herstellen([](const QStringList&) { Testpunt::Bereikt("herstellen: gemeld"); });
            });
        }
        ASSERT_TRUE(ander->Gestopt());
        meldingen.berichten.clear();

        EXPECT_TRUE(geval.doen()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        if (geval.stop == Stop::Start_Afgebroken) {
            ander->Afbreken();
        } else {
            ander->Verder();
            ander->Wachten();
        }
        EXPECT_EQ(administratiebestanden(), geval.bestanden);
        EXPECT_EQ(Onderbroken::Herstellen(), geval.daarna);
        EXPECT_EQ(Onderbroken::Herstellen(), QStringList());
    }
}

// --- Deleting -------------------------------------------------------------

class VerwijderenTest : public AdministratiesTest {
protected:
    void SetUp() override
    {
        AdministratiesTest::SetUp();
        hoofd = Vensters::Laden(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
    }

    QWidget* hoofd = nullptr;
};

TEST_F(VerwijderenTest, HuidigeVanDrieAdministraties)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(2, QStringLiteral("Twee"));
    // Rows of the administration from before it had a file of its own.
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 2)"));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 3)"));
    Vensters::Laden(QStringLiteral("frmOpen"));
    meldingen.antwoorden << Melding::Antwoord::Ja;

    EXPECT_TRUE(Administraties::Verwijderen_Administratie(relatieId(2)));

    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Verwijderen administratie Twee"));
    EXPECT_EQ(meldingen.berichten[1].tekst, QStringLiteral("De gegevens van administratie Twee zijn verwijderd."));
    EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Informatie);
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(2)));
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                           QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer FROM tblRelatie ORDER BY Nummer")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Klantnr FROM tblKop")),
              QStringList{QStringLiteral("3")});
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);
    EXPECT_EQ(Init::Klantnr, 0);
    EXPECT_FALSE(Init::Database_Administratie.isOpen());
    EXPECT_EQ(hoofd->windowTitle(), QStringLiteral("Tallo Account Client 2018 ") + Init::Versie_Tekst() +
                                        QStringLiteral(" - "));
}

TEST_F(VerwijderenTest, DeOverigeWordtDeHuidige)
{
    Administratie_Maken(2, QStringLiteral("Twee"));
    Administratie::Sluiten_Administratie();
    QFile::remove(Init::Pad_Van_Administratie(2));  // it still lives in the main database
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 2)"));
    Administratie_Maken(1, QStringLiteral("Een"));
    meldingen.antwoorden << Melding::Antwoord::Ja;

    EXPECT_TRUE(Administraties::Verwijderen_Administratie(relatieId(1)));

    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
    ASSERT_TRUE(Init::Database_Administratie.isOpen());
    // Converted and brought up to date as on any switch.
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop")), 1);
    EXPECT_TRUE(Init::Database_Administratie.tabelBestaat(QStringLiteral("tblDagboeknummer")));
    EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - Twee")));
}

TEST_F(VerwijderenTest, DeLaatsteBlijft)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    Vensters::Laden(QStringLiteral("frmOpen"));

    EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(1)));

    ASSERT_EQ(meldingen.berichten.size(), 1);  // refused before the question
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("Administratie \"Een\" zelf is niet verwijderd.\r\n"
                                                           "Er moet minimaal 1 administratie aanwezig zijn."));
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo Account Client 2018"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(1)));
    EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblRelatie")), 1);
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);
}

TEST_F(VerwijderenTest, AndereAdministratieRaaktDeHuidigeNiet)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(2, QStringLiteral("Twee"));
    Administratie_Maken(1, QStringLiteral("Een"));
    Init::Hoofdscherm_Bijschrift_Zetten();
    Vensters::Laden(QStringLiteral("frmOpen"));
    meldingen.antwoorden << Melding::Antwoord::Nee << Melding::Antwoord::Ja;

    EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(3)));  // No
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(3)));
    EXPECT_TRUE(Administraties::Verwijderen_Administratie(relatieId(3)));

    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(3)));
    EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblRelatie")), 2);
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmOpen")), nullptr);
    EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - Een")));
}

TEST_F(VerwijderenTest, NietsVerwijderdAlsIetsWeigert)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(1, QStringLiteral("Een"));
    const auto alles = [this] {
        EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(1)));
        EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(3)));
        EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblRelatie")), 2);
        EXPECT_EQ(Init::Klantnr, 1);
        EXPECT_TRUE(Init::Database_Administratie.isOpen());
    };

    // A window that stays open keeps the current administration.
    Vensters::Laden(QStringLiteral("frmWeigert"));
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(1)));
    alles();
    Vensters::Alle_Verwijderen();
    Verwerken();

    // The guarded administration without its password.
    wachtwoordBeveiliging(3);
    wachtwoordTypen(QStringLiteral("fout"));
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(3)));
    alles();

    // A file that cannot be deleted: the administration stays whole.
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    const QString apart = Init::Pad_Van_Administratie(3) + QStringLiteral(".verwijderd");
    QDir().mkpath(apart + QStringLiteral("/bezet"));
    meldingen.berichten.clear();
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(3)));
    alles();
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.berichten[1].tekst, QStringLiteral("De administratie Drie is niet verwijderd.\r\n"
                                                           "Het bestand %1 kan niet worden verwijderd: %2")
                                                .arg(Init::Pad_Van_Administratie(3), Schijf::Reden(EEXIST)));
    EXPECT_TRUE(QFileInfo(apart).isDir()) << "what stood aside is not removed";
    EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Kritiek);
}

// Another workplace has administration 1 open while this one deletes it and
// then renumbers 2 to 1: the other's next write goes nowhere and tells it
// that the administration was renumbered or deleted elsewhere, although a
// file stands under the name it opened.
TEST_F(VerwijderenTest, VerwijderdEnHetNummerElders)
{
    Administratie_Maken(2, QStringLiteral("Twee"));
    Administratie_Maken(1, QStringLiteral("Een"));
    const QString een = Init::Pad_Van_Administratie(1);
    Database oud(QStringLiteral("andere_werkplek_oud"));
    oud.openen(een);
    meldingen.antwoorden << Melding::Antwoord::Ja;
    ASSERT_TRUE(Administraties::Verwijderen_Administratie(relatieId(1)));
    ASSERT_TRUE(Administraties::Wijzigen_Administratie(relatieId(2), 1, QStringLiteral("Twee")));
    ASSERT_TRUE(QFile::exists(een));

    const std::optional<DatabaseFout> fout = schrijvenDoor(oud, 1);
    ASSERT_TRUE(fout) << "geschreven in een verwijderd bestand";
    EXPECT_EQ(fout->storing(), DatabaseFout::Storing::Verdwenen);
    EXPECT_EQ(fout->melding(), QStringLiteral("Het bestand %1 bestaat niet meer: de administratie is op een andere "
                                              "werkplek hernummerd of verwijderd. Kies opnieuw een administratie.")
                                   .arg(een));
    oud.sluiten();
    EXPECT_EQ(tel(bestand(1), QStringLiteral("tblKop")), 0);
}

// Another workplace that writes in the administration to be deleted: the
// deletion is refused while that write stays, and leaves everything; once
// done the deletion goes, and the other is told at its next write that the
// file is gone.
TEST_F(VerwijderenTest, TerwijlEenAndereWerkplekSchrijft)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie_Maken(1, QStringLiteral("Een"));
    const QString drie = Init::Pad_Van_Administratie(3);
    Database::Wachttijd_Zetten(50);
    Database oud(QStringLiteral("andere_werkplek_oud"));
    oud.openen(drie);
    {
        AndereWerkplek andere(drie);
        andere.Schrijven();
        meldingen.antwoorden << Melding::Antwoord::Ja;
        EXPECT_FALSE(Administraties::Verwijderen_Administratie(relatieId(3)));
        ASSERT_EQ(meldingen.berichten.size(), 2);
        EXPECT_EQ(meldingen.berichten[1].tekst,
                  QStringLiteral("De administratie Drie is niet verwijderd.\r\n") +
                      DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, drie));
        EXPECT_TRUE(QFile::exists(drie));
        EXPECT_FALSE(QFile::exists(drie + QStringLiteral(".verwijderd")));
        EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblRelatie")), 2);
        EXPECT_EQ(Init::Klantnr, 1);
        andere.Beeindigen(false);
    }
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_TRUE(Administraties::Verwijderen_Administratie(relatieId(3)));
    EXPECT_FALSE(QFile::exists(drie));
    try {
        oud.uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Klantnr) VALUES ('V', 3)"));
        ADD_FAILURE() << "geschreven in een verwijderd bestand";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.storing(), DatabaseFout::Storing::Verdwenen);
    }
    oud.sluiten();
    EXPECT_FALSE(QFile::exists(drie));
}

// A delete killed after the file was put aside, before or after its rows
// left the main database: the next start puts the file back while the main
// database lists the administration, and tells the user so, and removes it
// once it does not; so does the next attempt without a start (another
// workplace). After the delete is tried again where it was undone, nothing
// of the administration stays, as after a delete that ran undisturbed.
TEST_F(VerwijderenTest, AfgebrokenVerwijderingWordtAfgemaaktOfTeruggedraaid)
{
    const struct {
        const char* punt;
        bool gedaan;  // the rows left the main database
    } gevallen[] = {
        {"verwijderen: bestand apart gezet", false},
        {"verwijderen: rijen verwijderd", true},
    };
    for (const auto& geval : gevallen) {
        for (const bool start : {true, false}) {
            SCOPED_TRACE(std::string(geval.punt) + (start ? ", start" : ", nieuwe poging"));
            const int id = drieMetEenRegelEnEen();
            meldingen.antwoorden << Melding::Antwoord::Ja;
            ASSERT_TRUE(Afgebroken_Bij(QLatin1String(geval.punt),
                                       [id] { Administraties::Verwijderen_Administratie(id); }));
            meldingen.antwoorden.clear();
            EXPECT_TRUE(QFile::exists(Onderbroken::Apart(3)));

            QStringList verwacht{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")};
            if (start) {
                EXPECT_EQ(Onderbroken::Herstellen(),
                          geval.gedaan ? QStringList()
                                       : QStringList{QStringLiteral("Het verwijderen van administratie Drie is "
                                                                    "onderbroken; de administratie is niet "
                                                                    "verwijderd.")});
                if (!geval.gedaan) {
                    EXPECT_EQ(rijen(bestand(3), QStringLiteral("SELECT Klantnr FROM tblKop")),
                              QStringList{QStringLiteral("3")});
                    controle.sluiten();
                }
            }
            if (!geval.gedaan) {
                meldingen.antwoorden << Melding::Antwoord::Ja;
                EXPECT_TRUE(Administraties::Verwijderen_Administratie(id));
                ASSERT_EQ(meldingen.berichten.size(), 2);
                EXPECT_EQ(meldingen.berichten[1].tekst,
                          QStringLiteral("De gegevens van administratie Drie zijn verwijderd."));
            } else if (!start) {
                // A new administration under its number: its file put aside
                // does not stay beside it.
                EXPECT_NE(Administraties::Aanmaken_Administratie(3, QStringLiteral("Nieuw")), 0);
                verwacht << QStringLiteral("00000003.mdb");
                EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
            }
            EXPECT_EQ(administratiebestanden(), verwacht);
            EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer FROM tblRelatie WHERE RelatieId = ?"),
                            {id}),
                      QStringList());
            EXPECT_EQ(Init::Klantnr, 1);
        }
    }
}

// The open administration is deleted or renumbered, the main database
// refuses its row after the file was put aside, and the file cannot be put
// back at once: the administration stays closed, no empty file is made in
// its place, and the user reads why; the next start puts its books back.
TEST_F(VerwijderenTest, EenMislukteStapLaatGeenLegeAdministratie)
{
    const struct {
        const char* wat;
        const char* punt;
        const char* weigeren;
        std::function<bool(int id)> doen;
        const char* eerste;
        const char* terug;
    } gevallen[] = {
        {"verwijderen", "verwijderen: bestand apart gezet", "DELETE",
         [this](int id) {
             meldingen.antwoorden << Melding::Antwoord::Ja;
             return Administraties::Verwijderen_Administratie(id);
         },
         "Er is een fout opgetreden tijdens het verwijderen van gegevens.\n",
         "Het verwijderen van administratie Een is onderbroken; de administratie is niet verwijderd."},
        {"hernummeren", "hernummeren: oud bestand apart gezet", "UPDATE",
         [](int id) { return Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); },
         "De administratie kan niet worden hernummerd.\n",
         "Het hernummeren van administratie Een naar nummer 2 is onderbroken; de administratie heeft nog nummer 1."},
    };
    const QString een = Init::Pad_Van_Administratie(1);
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        drieMetEenRegelEnEen();
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 1)"));
        const int id = relatieId(1);
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("CREATE TRIGGER weigeren BEFORE %1 ON tblRelatie BEGIN SELECT RAISE(ABORT, 'geweigerd'); END")
                .arg(QLatin1String(geval.weigeren)));
        Testpunt::Zetten([punt = QLatin1String(geval.punt)](const QString& naam) {
            if (naam == punt)
                Bestandsopslag::Testfout::Instellen(Schrijffout::Stap::Hernoemen, EIO, 0, Init::Map_Administraties);
        });
        meldingen.berichten.clear();
        EXPECT_FALSE(geval.doen(id));
        Testpunt::Zetten({});
        Init::Database_Centraal.uitvoeren(QStringLiteral("DROP TRIGGER weigeren"));

        ASSERT_FALSE(meldingen.berichten.isEmpty());
        const QString melding = meldingen.berichten.last().tekst;
        EXPECT_TRUE(melding.startsWith(QLatin1String(geval.eerste) +
                                       QStringLiteral("De hoofddatabase %1 neemt de wijziging van de lijst van "
                                                      "administraties niet op: een regel in de database staat de "
                                                      "wijziging niet toe.\n")
                                           .arg(QDir::toNativeSeparators(Init::Pad_Database_Centraal))))
            << melding.toStdString();
        EXPECT_FALSE(melding.contains(QStringLiteral("tblRelatie"))) << "the statement is no words for the user";
        EXPECT_TRUE(melding.contains(QStringLiteral("kan nu niet worden teruggezet als %1: de schijf geeft een "
                                                    "schrijffout. De volgende start probeert het opnieuw.")
                                         .arg(QDir::toNativeSeparators(een))))
            << melding.toStdString();
        EXPECT_TRUE(melding.endsWith(QStringLiteral("\nDe administratie Een blijft gesloten tot haar bestand terug "
                                                    "is onder nummer 1; de volgende start zet het terug.")))
            << melding.toStdString();
        EXPECT_FALSE(QFile::exists(een)) << "an empty administration in place of its books";
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_FALSE(Init::Database_Administratie.isOpen());

        // Opened again while its file cannot come back yet: it stays
        // closed, and is not said to be missing or without a backup.
        meldingen.berichten.clear();
        EXPECT_FALSE(Administraties::Activeren_Administratie(1));
        Bestandsopslag::Testfout::Opheffen();
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_TRUE(meldingen.berichten[0].tekst.endsWith(QStringLiteral("De administratie blijft gesloten tot haar "
                                                                         "bestand terug is onder nummer 1; de volgende "
                                                                         "start zet het terug.")))
            << meldingen.berichten[0].tekst.toStdString();
        EXPECT_FALSE(meldingen.berichten[0].tekst.contains(QStringLiteral("backup"))) << "its books are not lost";
        EXPECT_FALSE(QFile::exists(een));

        EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QLatin1String(geval.terug)});
        EXPECT_EQ(rijen(bestand(1), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("1")});
        controle.sluiten();
        EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                         QStringLiteral("00000003.mdb")}));
    }
}

// A delete whose rows are refused, and whose file cannot be put back: the
// user reads where the file is, and the next start puts it back.
TEST_F(VerwijderenTest, EenGeweigerdTerugzettenBlijftVoorDeVolgendeStart)
{
    const int id = drieMetEenRegelEnEen();
    Init::Database_Centraal.uitvoeren(QStringLiteral(
        "CREATE TRIGGER weigeren BEFORE DELETE ON tblRelatie BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    Testpunt::Zetten([](const QString& punt) {
        if (punt == QLatin1String("verwijderen: bestand apart gezet"))
            Bestandsopslag::Testfout::Instellen(Schrijffout::Stap::Hernoemen, EIO);
    });
    meldingen.antwoorden << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administraties::Verwijderen_Administratie(id));
    Testpunt::Zetten({});
    Bestandsopslag::Testfout::Opheffen();
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_TRUE(meldingen.berichten[1].tekst.endsWith(
        QStringLiteral("\nHet verwijderen van administratie Drie is onderbroken, maar het bestand van de administratie "
                       "kan nu niet worden teruggezet als %1: de schijf geeft een schrijffout. De volgende start "
                       "probeert het opnieuw.")
            .arg(QDir::toNativeSeparators(Init::Pad_Van_Administratie(3)))))
        << meldingen.berichten[1].tekst.toStdString();
    Init::Database_Centraal.uitvoeren(QStringLiteral("DROP TRIGGER weigeren"));

    EXPECT_EQ(Onderbroken::Herstellen(), QStringList{QStringLiteral("Het verwijderen van administratie Drie is "
                                                                 "onderbroken; de administratie is niet verwijderd.")});
    EXPECT_EQ(administratiebestanden(), (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                                                     QStringLiteral("00000003.mdb")}));
    EXPECT_EQ(rijen(bestand(3), QStringLiteral("SELECT Klantnr FROM tblKop")), QStringList{QStringLiteral("3")});
}

}  // namespace
