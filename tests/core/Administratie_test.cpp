// Administration files: conversion, backup, emptying, deletion question,
// journals of a new administration, and the check before a command.
#include "common/AndereWerkplek.h"
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Databasebestand.h"
#include "platform/Testpunt.h"
#include "platform/Vensters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class AdministratieTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
    }


    // Rows of administrations 7 and 8 as older versions kept them in the
    // main database.
    void oudeRijenInHoofddatabase() const
    {
        const Database& c = Init::Database_Centraal;
        c.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (7, 'Zeven', 3, 0)"));
        c.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (8, 'Acht', 3, 0)"));
        for (int k : {7, 8}) {
            c.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (100, 'Klant', 0, ?)"), {k});
            c.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr) VALUES (21, 'Hoog', '1', ?)"), {k});
            c.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                                       "VALUES ('Grootboekrekening', 8000, 'Omzet', ?)"), {k});
            c.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, Klantnr) "
                                       "VALUES ('V', -1, -1, 1, ?)"), {k});
            for (int i = 0; i < 3; ++i)
                c.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Omschrijving, Klantnr) "
                                           "VALUES (?, 'V', '2013-03-05', 'Factuur', ?)"), {i + 1, k});
        }
    }
};

TEST_F(AdministratieTest, OmzettenVerplaatstDeRijenVanEenAdministratie)
{
    oudeRijenInHoofddatabase();

    Administratie::Administratie_Omzetten(7);

    const QString bestand = Init::Pad_Van_Administratie(7);
    ASSERT_TRUE(QFile::exists(bestand));
    Database nieuw(QStringLiteral("controle"));
    nieuw.openen(bestand);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblKop"), QStringLiteral("Klantnr = 7")), 3);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblKop")), 3);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblRelatie"), QStringLiteral("Rol <> 3")), 1);
    // The file names its administration, as the main database does.
    EXPECT_EQ(rijen(nieuw, QStringLiteral("SELECT Nummer, Naam, Klantnr FROM tblRelatie WHERE Rol = 3")),
              QStringList{QStringLiteral("7|Zeven|0")});
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblBTW")), 1);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblDefault")), 1);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Grootboekrekening'")), 1);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Maand' AND Klantnr IS NULL")), 12);
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Kwartaal'")), 4);
    EXPECT_EQ(nieuw.waarde(QStringLiteral("SELECT Omschrijving FROM tblLijst WHERE Naam = 'Periode' AND WaardeNum = 3")),
              QVariant(QStringLiteral("Jaar")));
    nieuw.sluiten();

    const Database& c = Init::Database_Centraal;
    for (const char* tabel : {"tblKop", "tblBTW", "tblLijst", "tblDefault"}) {
        EXPECT_EQ(tel(c, QLatin1String(tabel), QStringLiteral("Klantnr = 7")), 0) << tabel;
        EXPECT_GT(tel(c, QLatin1String(tabel), QStringLiteral("Klantnr = 8")), 0) << tabel;
    }
    EXPECT_EQ(tel(c, QStringLiteral("tblRelatie"), QStringLiteral("Rol = 3")), 2);

    // A file that exists is never converted again.
    c.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (9, 'V', 7)"));
    Administratie::Administratie_Omzetten(7);
    EXPECT_EQ(tel(c, QStringLiteral("tblKop"), QStringLiteral("Klantnr = 7")), 1);
}

// A main database that lost its list: every administration file of the
// folder is listed again under its number with the name of its own row,
// read without changing a byte. One without its own row (made before the
// program kept it) gets a name to change; a damaged or empty file and one
// that is no administration are named and passed over; other files and the
// template are no administrations.
TEST_F(AdministratieTest, BestandenWordenWeerOpgenomen)
{
    Administratie_Maken(2, QStringLiteral("Twee B.V."));
    Administratie_Maken(5, QStringLiteral("Vijf"));
    Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Rol = 3"));
    Administratie_Maken(6, QStringLiteral("Zes"));
    // Renumbered from 4 by an older version, which left its own row behind.
    Init::Database_Administratie.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = 4, Naam = 'Vier' "
                                                          "WHERE Rol = 3"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (6, 'Debiteur', 0, 6)"));
    Administratie::Sluiten_Administratie();
    const auto schrijven = [](const QString& naam, const QByteArray& bytes) {
        QFile f(Init::Map_Administraties + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto inhoud = [](const QString& naam) {
        QFile f(Init::Map_Administraties + naam);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)");
    };
    const QByteArray twee = inhoud(QStringLiteral("00000002.mdb"));
    schrijven(QStringLiteral("00000007.mdb"), {});
    schrijven(QStringLiteral("00000008.mdb"), twee.left(twee.size() / 2));
    schrijven(QStringLiteral("kopie van 00000002.mdb"), twee);
    schrijven(QStringLiteral("00000009.mdb.verwijderd"), twee);
    {
        Database vreemd(QStringLiteral("vreemd"));
        vreemd.openen(Init::Map_Administraties + QStringLiteral("00000010.mdb"));
        vreemd.uitvoeren(QStringLiteral("CREATE TABLE tblAnders (x)"));
        vreemd.sluiten();
    }
    const QStringList namen = QDir(Init::Map_Administraties).entryList(QDir::Files);
    QList<QByteArray> voor;
    for (const QString& naam : namen)
        voor << inhoud(naam);
    Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));

    const Administratie::Bestandsopname opname = Administratie::Bestanden_Opnemen();

    EXPECT_EQ(opname.opgenomen, (QStringList{QStringLiteral("2 Twee B.V."), QStringLiteral("5 Administratie 5"),
                                             QStringLiteral("6 Vier")}));
    const QString map = Init::Map_Administraties;
    ASSERT_EQ(opname.overgeslagen.size(), 3) << opname.overgeslagen.join(u'\n').toStdString();
    EXPECT_EQ(opname.overgeslagen[0],
              QStringLiteral("Het bestand %1 is leeg of geen administratie.").arg(map + QStringLiteral("00000007.mdb")));
    EXPECT_TRUE(opname.overgeslagen[1].startsWith(QStringLiteral("Het bestand %1 ").arg(map + QStringLiteral("00000008.mdb"))))
        << opname.overgeslagen[1].toStdString();
    EXPECT_EQ(opname.overgeslagen[2],
              QStringLiteral("Het bestand %1 is leeg of geen administratie.").arg(map + QStringLiteral("00000010.mdb")));
    EXPECT_EQ(rijen(Init::Database_Centraal,
                    QStringLiteral("SELECT Nummer, Naam, Rol, Klantnr FROM tblRelatie ORDER BY Nummer")),
              (QStringList{QStringLiteral("2|Twee B.V.|3|0"), QStringLiteral("5|Administratie 5|3|0"),
                           QStringLiteral("6|Vier|3|0")}));
    EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files), namen);
    for (qsizetype i = 0; i < namen.size(); ++i)
        EXPECT_EQ(inhoud(namen[i]), voor[i]) << namen[i].toStdString();

    // Opening one brings its own row in line with the main database.
    Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Zes B.V.' WHERE Nummer = 6"));
    for (int nummer : {5, 6}) {
        Administratie::Database_Openen(nummer);
        EXPECT_EQ(rijen(Init::Database_Administratie,
                        QStringLiteral("SELECT Nummer, Naam, Klantnr FROM tblRelatie WHERE Rol = 3")),
                  QStringList{nummer == 5 ? QStringLiteral("5|Administratie 5|0") : QStringLiteral("6|Zes B.V.|0")});
    }
}

TEST_F(AdministratieTest, MislukteOmzettingLaatGeenBestandAchter)
{
    oudeRijenInHoofddatabase();
    // A column the template lacks makes the copy fail.
    Init::Database_Centraal.uitvoeren(QStringLiteral("ALTER TABLE tblKop ADD COLUMN Vreemd INTEGER"));

    EXPECT_THROW(Administratie::Administratie_Omzetten(7), DatabaseFout);

    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(7)));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(7) + QStringLiteral(".nieuw")));
    EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblKop"), QStringLiteral("Klantnr = 7")), 3);
}

// With the folder of the administrations gone (a share not mounted) an
// administration's file is missing, not still to be made: it is named, and
// neither the folder nor an empty file is made in its place. The rows of
// the main database stay for when the folder is back.
TEST_F(AdministratieTest, ZonderMapVanDeAdministratiesWordtNietsGemaakt)
{
    oudeRijenInHoofddatabase();
    const QString map = Init::Map_Administraties;
    ASSERT_TRUE(QDir().rename(map, pad(QStringLiteral("weg"))));

    try {
        Administratie::Administratie_Omzetten(7);
        ADD_FAILURE() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.melding(), QStringLiteral("Het bestand %1 van de administratie bestaat niet.")
                                      .arg(QDir::toNativeSeparators(Init::Pad_Van_Administratie(7))));
    }
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_EQ(tel(Init::Database_Centraal, QStringLiteral("tblKop"), QStringLiteral("Klantnr = 7")), 3);

    ASSERT_TRUE(QDir().rename(pad(QStringLiteral("weg")), map));
    Administratie::Administratie_Omzetten(7);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(7)));
}

// An administration whose rows the main database no longer holds had a
// file: when that is gone (moved, deleted), it is named, and no empty file
// takes its place, neither at opening nor when a new administration takes
// it over as the lowest.
TEST_F(AdministratieTest, EenVerdwenenBestandWordtGenoemdEnNietLeegGemaakt)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie::Sluiten_Administratie();
    const QString bestand = Init::Pad_Van_Administratie(3);
    ASSERT_TRUE(QFile::rename(bestand, pad(QStringLiteral("elders.mdb"))));

    try {
        Administratie::Administratie_Omzetten(3);
        ADD_FAILURE() << "geen fout";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.melding(), QStringLiteral("Het bestand %1 van de administratie bestaat niet.")
                                      .arg(QDir::toNativeSeparators(bestand)));
    }
    EXPECT_FALSE(Administratie::Activeren(3));
    EXPECT_FALSE(QFileInfo::exists(bestand));
    ASSERT_EQ(meldingen.teksten().size(), 1);
    EXPECT_TRUE(meldingen.teksten().at(0).contains(QStringLiteral("bestaat niet")));
}

// An administration's file that goes (another workplace deletes or
// renumbers the administration) right as the program opens it, to make it
// current, to back it up or to take its journals over into a new
// administration, is named as missing and never made anew as an empty
// database.
TEST_F(AdministratieTest, EenBestandDatBijHetOpenenVerdwijntWordtNietGemaakt)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie::Geen_Huidige_Administratie();
    const QString bestand = Init::Pad_Van_Administratie(3);
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    f.close();
    const QString ontbreekt =
        QStringLiteral("Het bestand %1 van de administratie bestaat niet.").arg(QDir::toNativeSeparators(bestand));
    const auto melding = [this] { return meldingen.teksten().value(0); };
    const struct {
        const char* naam;
        std::function<QString()> openen;
        QString verwacht;  // the start of what the user is told
    } gevallen[] = {
        {"activeren",
         [&] {
             EXPECT_FALSE(Administratie::Activeren(3));
             return melding();
         },
         QStringLiteral("De administratie kan niet worden geopend.\n") + ontbreekt + QLatin1Char('\n')},
        {"backup",
         [&] {
             EXPECT_FALSE(Administratie::Backup_Maken_Administratie(false, 3));
             return melding();
         },
         QStringLiteral("De backup kan niet worden gemaakt.\n") + ontbreekt},
        {"dagboeken overnemen",
         [this] {
             Database db(QStringLiteral("nieuw"));
             db.openen(pad(QStringLiteral("nieuw.mdb")));
             QString fout;
             try {
                 Administratie::Aanmaken_Dagboeknummers_Administratie(db, 3, 9);
             } catch (const DatabaseFout& f) {
                 fout = f.melding();
             }
             db.sluiten();
             return fout;
         },
         ontbreekt},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        f.close();
        meldingen.berichten.clear();
        Testpunt::Zetten([&bestand](const QString& punt) {
            if (punt == QLatin1String("database: openen"))
                QFile::remove(bestand);
        });
        const QString gezegd = geval.openen();
        Testpunt::Zetten({});
        EXPECT_TRUE(gezegd.startsWith(geval.verwacht)) << gezegd.toStdString();
        EXPECT_FALSE(QFileInfo::exists(bestand));
        EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files), QStringList());
    }
}

// A column name in the main database is data, never SQL: one crafted to
// rewrite the copy (leaving out account 1000) is refused, and one with a
// keyword for a name is copied like any other known column.
TEST_F(AdministratieTest, KolomnamenUitHetBestandWordenGeenSql)
{
    oudeRijenInHoofddatabase();
    const Database& c = Init::Database_Centraal;
    c.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                               "VALUES ('Grootboekrekening', 1000, 'Kas', 7)"));
    c.uitvoeren(QStringLiteral("ALTER TABLE tblLijst RENAME COLUMN BTWVerplicht TO \"BTWVerplicht) SELECT LijstId, Naam, "
                               "WaardeNum, Omschrijving, BTWCode, Klantnr, Tegenrekening_Debiteuren, "
                               "Tegenrekening_Crediteuren, Korting_Debiteuren, Korting_Crediteuren, DatumNieuw, "
                               "DatumWijz, 0 FROM centraal.tblLijst WHERE WaardeNum <> 1000 AND Klantnr = ? --\""));

    EXPECT_THROW(Administratie::Administratie_Omzetten(7), DatabaseFout);
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(7)));
    EXPECT_EQ(tel(c, QStringLiteral("tblLijst"), QStringLiteral("Klantnr = 7")), 2);

    // Without the crafted column the same rows convert whole.
    c.uitvoeren(QStringLiteral("ALTER TABLE tblLijst DROP COLUMN \"BTWVerplicht) SELECT LijstId, Naam, WaardeNum, "
                               "Omschrijving, BTWCode, Klantnr, Tegenrekening_Debiteuren, Tegenrekening_Crediteuren, "
                               "Korting_Debiteuren, Korting_Crediteuren, DatumNieuw, DatumWijz, 0 FROM "
                               "centraal.tblLijst WHERE WaardeNum <> 1000 AND Klantnr = ? --\""));
    Administratie::Administratie_Omzetten(7);
    Database nieuw(QStringLiteral("controle"));
    nieuw.openen(Init::Pad_Van_Administratie(7));
    EXPECT_EQ(tel(nieuw, QStringLiteral("tblLijst"), QStringLiteral("Naam = 'Grootboekrekening' AND WaardeNum = 1000")),
              1);
    nieuw.sluiten();
}

// The journals of the source are copied by the program's own columns: a
// source column named after a keyword or crafted as SQL changes nothing, and
// a copy that fails is reported instead of leaving the journals out.
TEST_F(AdministratieTest, DagboekenKopierenMetVreemdeKolommen)
{
    Administratie_Maken(2, QStringLiteral("Bron"));
    Init::Database_Administratie.uitvoeren(QStringLiteral("ALTER TABLE tblDagboeknummer ADD COLUMN \"Order\" TEXT"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("ALTER TABLE tblDagboeknummer ADD COLUMN \"Klantnr) SELECT 1, 2, 3, 4, 5, 6, 7 --\" TEXT"));
    Init::Database_Administratie.sluiten();

    Database db(QStringLiteral("nieuw"));
    db.openen(pad(QStringLiteral("b.mdb")));
    Administratie::Aanmaken_Dagboeknummers_Administratie(db, 2, 9);
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Dagboeknummer, DagboekType, Klantnr FROM tblDagboeknummer "
                                       "ORDER BY Dagboeknummer")),
              (QStringList{"01|I|9", "02|V|9", "03|K|9", "04|B|9", "05|G|9"}));
    db.sluiten();

    // A copy the database refuses (two journals with one key): the failure
    // reaches the caller.
    Database dubbel(QStringLiteral("dubbel"));
    dubbel.openen(Init::Pad_Van_Administratie(3));
    dubbel.uitvoeren(QStringLiteral("CREATE TABLE tblDagboeknummer (DagboekNummerId INTEGER, Dagboeknummer TEXT)"));
    dubbel.uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer VALUES (1, '01'), (1, '02')"));
    dubbel.sluiten();
    db.openen(pad(QStringLiteral("c.mdb")));
    EXPECT_THROW(Administratie::Aanmaken_Dagboeknummers_Administratie(db, 3, 9), DatabaseFout);
    db.sluiten();
}

// A backup is named by its administration and the second it was made. One
// under a name that a backup holds already (two in one second with an
// import between them, the hour that comes twice when summer time ends, a
// clock set back) takes a name of its own, and each message names the
// file it made.
TEST_F(AdministratieTest, BackupNaamEnMelding)
{
    Administratie_Maken(42, QStringLiteral("Tweeënveertig"));
    const auto regelErbij = [] {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 42)"));
    };
    regelErbij();
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });

    EXPECT_TRUE(Administratie::Backup_Maken(true));
    regelErbij();
    EXPECT_TRUE(Administratie::Backup_Maken(true));
    regelErbij();
    EXPECT_TRUE(Administratie::Backup_Maken_Administratie(false, 42));
    Init::Klok_Zetten({});

    const QString naam = Init::Map_Backup + QStringLiteral("00000042_20130305140709");
    EXPECT_EQ(meldingen.teksten(), (QStringList{QStringLiteral("Backup ") + naam + QStringLiteral(".mdb is gemaakt."),
                                                QStringLiteral("Backup ") + naam + QStringLiteral("_2.mdb is gemaakt.")}));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Geen);
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo Account"));
    EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("00000042_20130305140709.mdb"), QStringLiteral("00000042_20130305140709_2.mdb"),
                           QStringLiteral("00000042_20130305140709_3.mdb")}));
    int regels = 0;
    for (const char* achtervoegsel : {".mdb", "_2.mdb", "_3.mdb"}) {
        Database kopie(QStringLiteral("controle"));
        kopie.openen(naam + QLatin1String(achtervoegsel));
        EXPECT_EQ(tel(kopie, QStringLiteral("tblKop")), ++regels) << achtervoegsel;
        kopie.sluiten();
    }
}

// Two copies of the program back up one administration into one folder at
// once, in the same second, while a third starts: the file the first is
// building is neither removed nor replaced, and both backups stand.
TEST_F(AdministratieTest, TweeBackupsTegelijk)
{
    Administratie_Maken(42, QStringLiteral("Tweeënveertig"));
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });
    bool tweede = false;
    Testpunt::Zetten([&tweede](const QString& punt) {
        if (punt != QLatin1String("backup: kopie geschreven") || tweede)
            return;
        tweede = true;
        Databasebestand::Restanten_Opruimen(Init::Map_Backup, Administratie::Is_Backupbestand);
        EXPECT_TRUE(Administratie::Backup_Maken(true));
    });
    const bool eerste = Administratie::Backup_Maken(true);
    Testpunt::Zetten({});
    Init::Klok_Zetten({});

    EXPECT_TRUE(eerste);
    EXPECT_TRUE(tweede);
    const QString naam = Init::Map_Backup + QStringLiteral("00000042_20130305140709");
    EXPECT_EQ(meldingen.teksten(), (QStringList{QStringLiteral("Backup ") + naam + QStringLiteral(".mdb is gemaakt."),
                                                QStringLiteral("Backup ") + naam + QStringLiteral("_2.mdb is gemaakt.")}));
    EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("00000042_20130305140709.mdb"),
                           QStringLiteral("00000042_20130305140709_2.mdb")}));
    for (const char* achtervoegsel : {".mdb", "_2.mdb"})
        EXPECT_NO_THROW(Databasebestand::Controleren(naam + QLatin1String(achtervoegsel))) << achtervoegsel;
}

// A backup that cannot be made (a damaged or missing file) leaves nothing
// in the backup folder, keeps an earlier backup of the same name whole and
// does not touch the administration's file, nor make one that is missing.
TEST_F(AdministratieTest, MislukteBackupLaatNietsAchter)
{
    Administratie_Maken(42, QStringLiteral("Tweeënveertig"));
    Init::Database_Administratie.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 42)"));
    Administratie::Sluiten_Administratie();
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });
    ASSERT_TRUE(Administratie::Backup_Maken_Administratie(false, 42));
    const QString backup = Init::Map_Backup + QStringLiteral("00000042_20130305140709.mdb");
    const auto lezen = [](const QString& pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray eerder = lezen(backup);
    ASSERT_FALSE(eerder.isEmpty());

    const QString bestand = Init::Pad_Van_Administratie(42);
    const QByteArray goed = lezen(bestand);
    const struct {
        const char* naam;
        int nummer;
        QByteArray inhoud;  // written in the file of administration 42
    } gevallen[] = {
        {"willekeurige bytes", 42, QByteArray(goed.size(), '\x5a')},
        {"half bestand", 42, goed.left(goed.size() / 2)},
        {"ontbrekend bestand", 43, goed},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(geval.inhoud);
        f.close();
        meldingen.berichten.clear();

        EXPECT_FALSE(Administratie::Backup_Maken_Administratie(false, geval.nummer));

        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De backup kan niet worden gemaakt.\n")));
        EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files), QStringList{QFileInfo(backup).fileName()});
        EXPECT_EQ(lezen(backup), eerder);
        EXPECT_EQ(lezen(bestand), geval.inhoud);
        EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(43)));
    }
    Init::Klok_Zetten({});
}

// Books are for the owner's eyes: a converted file and a backup are made
// readable by the owner only.
TEST_F(AdministratieTest, BestandenEnBackupsAlleenVoorDeEigenaar)
{
    oudeRijenInHoofddatabase();
    Administratie::Administratie_Omzetten(7);
    ASSERT_TRUE(Administratie::Backup_Maken_Administratie(false, 7));

    const QStringList backups = QDir(Init::Map_Backup).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QFile::Permissions anderen = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    for (const QString& bestand : {Init::Pad_Van_Administratie(7), Init::Map_Backup + backups.at(0)})
        EXPECT_EQ(QFileInfo(bestand).permissions() & anderen, QFile::Permissions()) << bestand.toStdString();
}

TEST_F(AdministratieTest, LeegmakenHoudtBTWCodesDagboekenEnLijsten)
{
    Administratie_Maken(3, QStringLiteral("Drie"));
    const Database& db = Init::Database_Administratie;
    db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Klantnr) VALUES (1, 'V', 3)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (1, 'Deb', 0, 3)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Klantnr) VALUES ('Grootboekrekening', 8000, 3)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('V', 1, 3)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, BTWCode, Klantnr) VALUES (21, '1', 3)"));
    const int lijsten = tel(db, QStringLiteral("tblLijst"));

    meldingen.antwoorden << Melding::Antwoord::Nee << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administratie::Leegmaken_Administratie(3));
    EXPECT_EQ(tel(db, QStringLiteral("tblKop")), 1);
    EXPECT_TRUE(Administratie::Leegmaken_Administratie(3));

    EXPECT_EQ(tel(db, QStringLiteral("tblKop")), 0);
    EXPECT_EQ(tel(db, QStringLiteral("tblRelatie"), QStringLiteral("Rol <> 3")), 0);
    // The file still names its administration.
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
              QStringList{QStringLiteral("3|Drie")});
    EXPECT_EQ(tel(db, QStringLiteral("tblDefault")), 0);
    EXPECT_EQ(tel(db, QStringLiteral("tblLijst")), lijsten - 1);
    EXPECT_EQ(tel(db, QStringLiteral("tblBTW"), QStringLiteral("BTWCode = '1'")), 1);

    ASSERT_EQ(meldingen.berichten.size(), 3);
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Verwijderen alle gegevens Drie"));
    EXPECT_EQ(meldingen.berichten[0].tekst,
              QStringLiteral("Weet u zeker dat u alle gegevens van administratie Drie wilt verwijderen?\r\n"
                             "LET OP! De volgende gegevens van administratie Drie worden verwijderd:\r\n"
                             "- Inkoop-, Verkoop-, Kas-, Bank- en Giroboek\r\n"
                             "- Grootboekrekeningen\r\n"
                             "- Debiteuren en Crediteuren"));
    EXPECT_EQ(meldingen.berichten[2].tekst, QStringLiteral("De gegevens van administratie Drie zijn verwijderd."));
    EXPECT_EQ(meldingen.berichten[2].stijl, Melding::Stijl::Informatie);
}

TEST_F(AdministratieTest, BevestigenVerwijderenVraagtAlleen)
{
    Administratie_Maken(5, QStringLiteral("Vijf"));
    meldingen.antwoorden << Melding::Antwoord::Nee << Melding::Antwoord::Ja;
    EXPECT_FALSE(Administratie::Bevestigen_Verwijderen_Administratie(5));
    EXPECT_TRUE(Administratie::Bevestigen_Verwijderen_Administratie(5));
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.berichten[1].titel, QStringLiteral("Verwijderen administratie Vijf"));
    EXPECT_EQ(meldingen.berichten[1].tekst, QStringLiteral("Weet u zeker dat u de administratie Vijf wilt verwijderen?\r\n"
                                                           "LET OP! De gehele administratie Vijf wordt verwijderd!"));
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(5)));
}

TEST_F(AdministratieTest, DagboekenVanEenNieuweAdministratie)
{
    Administratie_Maken(2, QStringLiteral("Bron"));  // the upgrade gave it five journals
    Init::Database_Administratie.sluiten();

    const auto journalen = [this](bool accountant) {
        Init::Installatie_Instellingen.Accountant_Variant = accountant ? 1 : 0;
        const QString pad = this->pad(accountant ? QStringLiteral("a.mdb") : QStringLiteral("b.mdb"));
        Database db(QStringLiteral("nieuw"));
        db.openen(pad);
        Administratie::Aanmaken_Dagboeknummers_Administratie(db, 2, 9);
        Administratie::Aanmaken_Dagboeknummers_Administratie(db, 2, 9);  // the table exists: nothing
        QStringList rijen;
        QSqlQuery q = db.uitvoeren(QStringLiteral(
            "SELECT Dagboeknummer, DagboekType, Tegenrekening, Klantnr FROM tblDagboeknummer ORDER BY Dagboeknummer"));
        while (q.next())
            rijen << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                       q.value(2).toString(), q.value(3).toString());
        db.sluiten();
        return rijen;
    };
    EXPECT_EQ(journalen(true), (QStringList{QStringLiteral("01 I 0 9"), QStringLiteral("15 V 0 9"),
                                            QStringLiteral("20 K 1000 9"), QStringLiteral("40 B 1100 9")}));
    EXPECT_EQ(journalen(false), (QStringList{QStringLiteral("01 I 0 9"), QStringLiteral("02 V 0 9"),
                                             QStringLiteral("03 K 1000 9"), QStringLiteral("04 B 1010 9"),
                                             QStringLiteral("05 G 1100 9")}));
}

TEST_F(AdministratieTest, ControleMetEenAdministratieMaaktDieVolledigHuidig)
{
    // An administration of an older version, still in the main database.
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (4, 'Vier', 3, 0)"));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, Klantnr) "
                       "VALUES ('V', -1, -1, 1, 4)"));
    ASSERT_EQ(Init::Klantnr, 0);

    Administratie::Controleer_Administratie();

    EXPECT_EQ(Init::Klantnr, 4);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(4));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(AdministratieTest, BeveiligdeAdministratieZonderWachtwoordBlijftDicht)
{
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (4, 'Vier', 3, 0)"));
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Installatie_Instellingen.Beveiligde_Administratie = 4;
    Vensters::Registreren(QStringLiteral("frmPassword"), [] { return new QDialog; });

    Administratie::Controleer_Administratie();  // the prompt is closed without the password

    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmPassword")});
    EXPECT_EQ(Init::Klantnr, 0);
    EXPECT_FALSE(Init::Database_Administratie.isOpen());
}

// An administration that another workplace writes in is busy, not
// damaged: opening it (at start-up, at a switch) waits for that write, and
// when it stays busy the user is told so, without the advice to repair it.
TEST_F(AdministratieTest, BezetOpEenAndereWerkplekIsNietBeschadigd)
{
    Administratie_Maken(4, QStringLiteral("Vier"));
    Administratie_Maken(5, QStringLiteral("Vijf"));
    Administratie::Geen_Huidige_Administratie();
    const QString bestand = Init::Pad_Van_Administratie(4);
    {
        // A write of the other that ends: opened after it.
        AndereWerkplek andere(bestand);
        andere.Schrijven_In_Draad(300);
        EXPECT_TRUE(Administratie::Activeren(4));
        EXPECT_TRUE(andere.Wachten());
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
        EXPECT_EQ(Init::Klantnr, 4);
        Administratie::Geen_Huidige_Administratie();
    }
    Database::Wachttijd_Zetten(50);
    const QString bezet = QStringLiteral("De administratie kan niet worden geopend.\n") +
                          DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, bestand);
    for (const bool exclusief : {false, true}) {
        SCOPED_TRACE(exclusief ? "gelezen noch geschreven" : "niet geschreven");
        AndereWerkplek andere(bestand);
        andere.Schrijven(exclusief);
        meldingen.berichten.clear();
        EXPECT_FALSE(Administratie::Activeren(4));
        EXPECT_EQ(meldingen.teksten(), QStringList{bezet});
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_FALSE(Init::Database_Administratie.isOpen());

        // A switch from another administration keeps that one current.
        ASSERT_TRUE(Administratie::Activeren(5));
        try {
            Administratie::Wisselen(4);
            ADD_FAILURE() << "gewisseld";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.storing(), DatabaseFout::Storing::Bezet);
            EXPECT_TRUE(fout.Bestandsbreed());
        }
        EXPECT_EQ(Init::Klantnr, 5);
        EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(5));
        Administratie::Geen_Huidige_Administratie();
        andere.Beeindigen(true);
    }
    // Once the other is done it opens, with the other's lines.
    EXPECT_TRUE(Administratie::Activeren(4));
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop"),
                  QStringLiteral("Omschrijving = 'Andere werkplek'")),
              3);
}

}  // namespace
