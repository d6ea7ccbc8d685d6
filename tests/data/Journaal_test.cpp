// The journal write service: what a written line holds, which columns an
// update touches, a line that is gone, and the all-or-nothing writes.
#include "DataTest.h"

#include "data/Journaal.h"

#include <QSqlQuery>

namespace {

using JournaalTest = DataTest;
using K = Journaal::Kolom;

Journaalregel volleRegel()
{
    Journaalregel r;
    r.Boekstuknr = 12;
    r.Dagboektype = QStringLiteral("B");
    r.Datum = QDate(2012, 3, 1);
    r.BedragInclBTW = 121.0;
    r.BedragInclBTWUitgave = 0.5;
    r.Nummer = 1000;
    r.Omschrijving = QStringLiteral("Huur \"maart\" 'kantoor'; DROP TABLE tblKop");
    r.Grootboekrekening = 4000;
    r.BTWCode = 21;
    r.BTWBedrag = 21.0;
    r.Bankrekeningnr = 9876543210.0;  // ten digits: above the range of an int
    r.Klantnr = Init::Klantnr;
    r.NummerDeb = 200;
    r.NummerCred = 300;
    r.Factuurnr = 2012001;
    r.Hoofdreknr = QStringLiteral("123456789");
    r.AutVerwerkt = QStringLiteral("X");
    return r;
}

int aantalRegels()
{
    return Init::Database_Administratie.waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop")).toInt();
}

// Any insert of a line described "deel 2" fails, as a full disk or a
// broken file would halfway through a write.
void weigerDeel2()
{
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON tblKop WHEN NEW.Omschrijving = 'deel 2' "
                       "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
}

TEST_F(JournaalTest, EenToegevoegdeRegelKomtTerugZoalsHijIsGeschreven)
{
    Journaalregel vol = volleRegel();
    vol.KopId = Journaal::Toevoegen(vol);
    EXPECT_GT(vol.KopId, 0);
    EXPECT_EQ(Journaal::Lezen(vol.KopId), vol);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Datum FROM tblKop WHERE KopId = ?"), {vol.KopId}).toString(),
              QStringLiteral("2012-03-01"));

    // Nothing given is NULL in every column; a given null text is the empty text.
    Journaalregel leeg;
    leeg.KopId = Journaal::Toevoegen(leeg);
    EXPECT_NE(leeg.KopId, vol.KopId);
    EXPECT_EQ(Journaal::Lezen(leeg.KopId), leeg);
    EXPECT_TRUE(db().waarde(QStringLiteral("SELECT BedragInclBTW IS NULL AND Datum IS NULL AND Omschrijving IS NULL "
                                           "FROM tblKop WHERE KopId = ?"),
                            {leeg.KopId})
                    .toBool());

    Journaalregel nulTekst;
    nulTekst.Omschrijving = QString();
    const int id = Journaal::Toevoegen(nulTekst);
    EXPECT_EQ(Journaal::Lezen(id)->Omschrijving, QStringLiteral(""));

    EXPECT_EQ(Journaal::Lezen(999999), std::nullopt);
}

TEST_F(JournaalTest, BijwerkenSchrijftAlleenDeGegevenKolommen)
{
    const Journaalregel oud = [] {
        Journaalregel r = volleRegel();
        r.KopId = Journaal::Toevoegen(r);
        return r;
    }();
    Journaalregel nieuw;
    nieuw.KopId = oud.KopId;
    nieuw.Datum = QDate(2013, 1, 31);
    nieuw.Omschrijving = QStringLiteral("O'Neill \"B.V.\"");
    nieuw.BedragInclBTW = std::nullopt;  // written as NULL
    nieuw.Grootboekrekening = 8000;      // not in the set: stays 4000

    ASSERT_EQ(Journaal::Bijwerken(nieuw, {K::Datum, K::Omschrijving, K::BedragInclBTW}), Journaal::Uitkomst::Bijgewerkt);
    Journaalregel verwacht = oud;
    verwacht.Datum = nieuw.Datum;
    verwacht.Omschrijving = nieuw.Omschrijving;
    verwacht.BedragInclBTW = std::nullopt;
    EXPECT_EQ(Journaal::Lezen(oud.KopId), verwacht);

    // Every column at once.
    Journaalregel alles = volleRegel();
    alles.KopId = oud.KopId;
    alles.Hoofdreknr = std::nullopt;
    alles.Boekstuknr = 13;
    ASSERT_EQ(Journaal::Bijwerken(alles, Journaal::Alle_Kolommen()), Journaal::Uitkomst::Bijgewerkt);
    EXPECT_EQ(Journaal::Lezen(oud.KopId), alles);
}

TEST_F(JournaalTest, EenVerdwenenRegelWordtGemeldEnErWordtNietsGeschreven)
{
    Journaalregel r = volleRegel();
    r.KopId = Journaal::Toevoegen(r);
    Journaal::Verwijderen({r.KopId});
    ASSERT_EQ(aantalRegels(), 0);

    EXPECT_EQ(Journaal::Bijwerken(r, {K::Omschrijving}), Journaal::Uitkomst::Verdwenen);
    EXPECT_EQ(Journaal::Bijwerken(r, {}), Journaal::Uitkomst::Verdwenen);
    std::vector<int> nieuw{-1};
    EXPECT_EQ(Journaal::Bijwerken_Met_Splitsing(r, {K::Omschrijving}, {volleRegel(), volleRegel()}, &nieuw),
              Journaal::Uitkomst::Verdwenen);
    EXPECT_EQ(aantalRegels(), 0);  // no split line without its line
    EXPECT_EQ(nieuw, std::vector<int>{-1});
}

TEST_F(JournaalTest, EenDatabasefoutIsGeenVerdwenenRegel)
{
    Journaalregel r = volleRegel();
    r.KopId = Journaal::Toevoegen(r);
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON tblKop BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    EXPECT_THROW((void)Journaal::Bijwerken(r, {K::Omschrijving}), DatabaseFout);
}

TEST_F(JournaalTest, VerwijderenNeemtPreciesDeGegevenRegels)
{
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i)
        ids.push_back(Journaal::Toevoegen(volleRegel()));
    // An id without a line is passed over.
    Journaal::Verwijderen({ids[0], ids[2], 999999});
    EXPECT_FALSE(Journaal::Lezen(ids[0]));
    EXPECT_TRUE(Journaal::Lezen(ids[1]));
    EXPECT_FALSE(Journaal::Lezen(ids[2]));
    EXPECT_TRUE(Journaal::Lezen(ids[3]));
    Journaal::Verwijderen({});
    EXPECT_EQ(aantalRegels(), 2);
}

TEST_F(JournaalTest, EenRegelMetZijnSplitsingLandtHeelOfHelemaalNiet)
{
    Journaalregel regel = volleRegel();
    regel.KopId = Journaal::Toevoegen(regel);
    Journaalregel deel1 = volleRegel();
    deel1.BedragInclBTW = 100.0;
    deel1.Omschrijving = QStringLiteral("deel 1");
    Journaalregel deel2 = deel1;
    deel2.BedragInclBTW = 21.0;
    deel2.Omschrijving = QStringLiteral("deel 2");

    // A failure at the second split line leaves the line and the table as they were.
    weigerDeel2();
    Journaalregel gewijzigd = regel;
    gewijzigd.BedragInclBTW = 0.0;
    EXPECT_THROW((void)Journaal::Bijwerken_Met_Splitsing(gewijzigd, {K::BedragInclBTW}, {deel1, deel2}), DatabaseFout);
    EXPECT_EQ(aantalRegels(), 1);
    EXPECT_EQ(Journaal::Lezen(regel.KopId), regel);

    db().uitvoeren(QStringLiteral("DROP TRIGGER weiger"));
    std::vector<int> nieuw;
    ASSERT_EQ(Journaal::Bijwerken_Met_Splitsing(gewijzigd, {K::BedragInclBTW}, {deel1, deel2}, &nieuw),
              Journaal::Uitkomst::Bijgewerkt);
    EXPECT_EQ(Journaal::Lezen(regel.KopId), gewijzigd);
    ASSERT_EQ(nieuw.size(), 2u);
    deel1.KopId = nieuw[0];
    deel2.KopId = nieuw[1];
    EXPECT_EQ(Journaal::Lezen(nieuw[0]), deel1);
    EXPECT_EQ(Journaal::Lezen(nieuw[1]), deel2);
}

TEST_F(JournaalTest, BinnenDeTransactieVanDeAanroeperLandtAllesMetDieTransactie)
{
    const int blijft = Journaal::Toevoegen(volleRegel());
    Journaalregel regel = volleRegel();
    regel.KopId = Journaal::Toevoegen(regel);
    {
        Transactie buiten(db());
        const int nieuw = Journaal::Toevoegen(volleRegel());
        Journaal::Verwijderen({blijft});
        // A failing split inside takes back only its own part.
        weigerDeel2();
        Journaalregel deel = volleRegel();
        deel.Omschrijving = QStringLiteral("deel 2");
        EXPECT_THROW((void)Journaal::Bijwerken_Met_Splitsing(regel, {K::Omschrijving}, {deel}), DatabaseFout);
        EXPECT_TRUE(Journaal::Lezen(nieuw));
        EXPECT_FALSE(Journaal::Lezen(blijft));
        // The caller's rollback takes back everything.
    }
    EXPECT_TRUE(Journaal::Lezen(blijft));
    EXPECT_EQ(aantalRegels(), 2);

    {
        Transactie buiten(db());
        Journaal::Verwijderen({blijft});
        buiten.bevestigen();
    }
    EXPECT_FALSE(Journaal::Lezen(blijft));
}

TEST_F(JournaalTest, EenPeriodeVanEenDagboekTeltEnVerdwijntMetBeideGrenzen)
{
    const QString V = QStringLiteral("V");
    for (const char* datum : {"2012-02-29", "2012-03-01", "2012-03-15", "2012-03-31", "2012-04-01"})
        regel({.dagboektype = V, .datum = datum});
    // Not taken: another journal, another administration.
    regel({.dagboektype = QStringLiteral("I"), .datum = "2012-03-15"});
    regel({.dagboektype = V, .datum = "2012-03-15", .klantnr = 2});

    const QDate van(2012, 3, 1);
    const QDate tm(2012, 3, 31);
    EXPECT_EQ(Journaal::Aantal_Periode(Init::Klantnr, V, van, tm), 3);
    EXPECT_EQ(Journaal::Verwijderen_Periode(Init::Klantnr, V, van, tm), 3);
    EXPECT_EQ(Journaal::Aantal_Periode(Init::Klantnr, V, van, tm), 0);
    EXPECT_EQ(aantalRegels(), 4);
}

}  // namespace

namespace {

// The prepared insert of an import writes the lines as Toevoegen does, and a
// refused line is an error, not a silent gap.
TEST_F(JournaalTest, DeInvoegerSchrijftZoalsToevoegenEnMeldtEenWeigering)
{
    Journaal::Invoeger invoeger;
    Journaalregel vol = volleRegel();
    vol.KopId = invoeger.Toevoegen(vol);
    Journaalregel leeg;
    leeg.KopId = invoeger.Toevoegen(leeg);
    EXPECT_NE(leeg.KopId, vol.KopId);
    EXPECT_EQ(Journaal::Lezen(vol.KopId), vol);
    EXPECT_EQ(Journaal::Lezen(leeg.KopId), leeg);

    weigerDeel2();
    Journaalregel deel2;
    deel2.Omschrijving = QStringLiteral("deel 2");
    EXPECT_THROW(invoeger.Toevoegen(deel2), DatabaseFout);
}

// Lines kept by Blokken land as they would one by one: in their order,
// with the KopIds they would get and every column as given (a column the
// same as in the line a block before, or not), however many there are
// against the size of a block; the last ones land with Schrijven.
TEST_F(JournaalTest, BlokkenSchrijvenZoalsRegelVoorRegel)
{
    for (const int aantal : {1, 63, 64, 65, 200}) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        std::vector<Journaalregel> regels;
        for (int i = 0; i < aantal; ++i) {
            Journaalregel r = i % 3 == 0 ? volleRegel() : Journaalregel();
            r.Omschrijving = QStringLiteral("regel %1").arg(i);
            r.Klantnr = Init::Klantnr;  // the same in every line
            if (i % 3 == 1)
                r.Datum = QDate(2012, 1, 1).addDays(i / 7);
            regels.push_back(r);
        }
        const int voor = Journaal::Toevoegen(Journaalregel());
        {
            Journaal::Invoeger invoeger;
            Journaal::Blokken blokken;
            for (const Journaalregel& r : regels)
                EXPECT_EQ(invoeger.Toevoegen(r), 0);
            blokken.Schrijven();
            EXPECT_EQ(blokken.Geweigerd(), std::nullopt);
        }
        EXPECT_EQ(aantalRegels(), aantal + 1) << aantal;
        for (int i = 0; i < aantal; ++i) {
            Journaalregel r = regels[std::size_t(i)];
            r.KopId = voor + 1 + i;
            EXPECT_EQ(Journaal::Lezen(r.KopId), r) << aantal << " " << i;
        }
        // Without an open Blokken a line is written at once again.
        Journaal::Invoeger invoeger;
        EXPECT_EQ(invoeger.Toevoegen(Journaalregel()), voor + aantal + 1);
    }
}

// A line the database refuses throws, wherever it falls against the
// blocks, and is named by its place; the lines before it are written as
// one by one, none after it.
TEST_F(JournaalTest, BlokkenNoemenDeGeweigerdeRegel)
{
    weigerDeel2();
    for (const int geweigerd : {0, 5, 63, 64, 100, 129}) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        Journaal::Invoeger invoeger;
        Journaal::Blokken blokken;
        const auto schrijven = [&] {
            for (int i = 0; i < 130; ++i) {
                Journaalregel r = volleRegel();
                r.Omschrijving = i == geweigerd ? QStringLiteral("deel 2") : QStringLiteral("regel %1").arg(i);
                invoeger.Toevoegen(r);
            }
            blokken.Schrijven();
        };
        EXPECT_THROW(schrijven(), DatabaseFout) << geweigerd;
        EXPECT_EQ(blokken.Geweigerd(), std::optional<qint64>(geweigerd));
        QStringList ervoor;
        for (int i = 0; i < geweigerd; ++i)
            ervoor << QStringLiteral("regel %1").arg(i);
        EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving FROM tblKop ORDER BY KopId")), ervoor) << geweigerd;
    }
}

}  // namespace
