// The removal window: the checks, the count and question, the removal of a
// date range with Yes and No, and the refresh of an open journal overview.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Formulier.h"
#include "shell/Opdrachten.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "vat_print/frmVerwijder.h"

#include <QApplication>

namespace {

// Stands in for the cash overview: notes the query it is refreshed with.
class OpnameKasboekOvz : public Formulier {
    Q_OBJECT
public:
    OpnameKasboekOvz() : Formulier(Weergave::Eigen) {}
    // Q_INVOKABLE registers Vernieuwen with Qt's meta-object system, so it can be called by name.
    // Each call appends its query for the test to inspect.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag) { vragen << vraag; }
    QList<Zoekvraag> vragen;
};

// Fixture with administration 12, whose tblKop is rebuilt so that March 2012 holds exactly three
// cash lines for 12.
class frmVerwijderTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(12, QStringLiteral("Twaalf"));
        // Emptied first, so the counts below see only the lines inserted here.
        Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        // For both K and V, dates just outside March 2012 (29 February, 1 April) and on its first,
        // middle and last day, to show that both ends of a range are included.
        for (const char* type : {"K", "V"})
            for (const char* datum : {"2012-02-29", "2012-03-01", "2012-03-15", "2012-03-31", "2012-04-01"})
                regel(type, datum, 12);
        // A K line for administration 13 inside the range, which a removal for 12 must leave in
        // place.
        regel("K", "2012-03-15", 13);
    }

    static void regel(const char* type, const char* datum, int klantnr)
    {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Dagboektype, Datum, Klantnr) VALUES (?, ?, ?)"),
            {QLatin1String(type), QLatin1String(datum), klantnr});
    }

    frmVerwijder* openen()
    {
        auto* v = Vensters::Laden<frmVerwijder>(QStringLiteral("frmVerwijder"));
        EXPECT_NE(v, nullptr);
        v->Tonen();
        QApplication::setActiveWindow(v);
        return v;
    }

    // Index 3 is the journal the messages call the Kasboek; index 0 is refused with "Keuze is
    // onjuist!".
    static void kiezen(frmVerwijder* v, int boek, const QString& van, const QString& tm)
    {
        v->cboBoek->Zet_ListIndex(boek);
        v->txtDatumVan->setText(van);
        v->txtDatumTm->setText(tm);
    }

    // Returns the dates of one administration's cash lines in date order, so a test can see which
    // dates survived.
    static QStringList kas(int klantnr = 12)
    {
        return rijen(QStringLiteral("SELECT Datum FROM tblKop WHERE Dagboektype = 'K' AND Klantnr = ? ORDER BY Datum"),
                     {klantnr});
    }
};

TEST_F(frmVerwijderTest, YesRemovesTheRangeWithBothEndsAndRefreshesTheOverview)
{
    // Registered under the overview's window name before loading, so the removal finds this
    // recording form open.
    Vensters::Registreren(QStringLiteral("frmKasboekOvz"), [] { return new OpnameKasboekOvz; });
    auto* overzicht = Vensters::Laden<OpnameKasboekOvz>(QStringLiteral("frmKasboekOvz"));
    ASSERT_NE(overzicht, nullptr);
    auto* v = openen();
    kiezen(v, 3, QStringLiteral("01032012"), QStringLiteral("31-03-2012"));
    // The queued Ja answers the removal question.
    meldingen.antwoorden << Melding::Antwoord::Ja;
    v->cmdVerwijder->click();

    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("01-03-2012")) << "eight digits are written as a date";
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("U staat op het punt om 3 regels uit het Kasboek te verwijderen.\r\nWilt u doorgaan?"),
                           QStringLiteral("Er zijn 3 regels uit het Kasboek verwijderd.")}));
    EXPECT_EQ(meldingen.berichten.at(0).knoppen, Melding::Knoppen::JaNee);
    EXPECT_EQ(meldingen.berichten.at(0).stijl, Melding::Stijl::Geen);
    EXPECT_EQ(meldingen.berichten.at(0).titel, QStringLiteral("Verwijderen"));
    // 1, 15 and 31 March are removed, the 3 the messages report, while 29 February and 1 April
    // stay.
    EXPECT_EQ(kas(), (QStringList{QStringLiteral("2012-02-29"), QStringLiteral("2012-04-01")}));
    EXPECT_EQ(kas(13), QStringList{QStringLiteral("2012-03-15")}) << "another administration keeps its lines";
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'V'")), 5);
    ASSERT_EQ(overzicht->vragen.size(), 1);
    // The open overview is refreshed exactly once, with the query for journal K.
    EXPECT_EQ(overzicht->vragen.first(), Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K")));
}

TEST_F(frmVerwijderTest, NoRemovesNothingAndEmptyRangeSaysSo)
{
    auto* v = openen();
    kiezen(v, 3, QStringLiteral("01-03-2012"), QStringLiteral("31-03-2012"));
    // With Nee only the question appears, and all five cash lines remain.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    v->cmdVerwijder->click();
    EXPECT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(kas().size(), 5);

    meldingen.berichten.clear();
    kiezen(v, 3, QStringLiteral("01-01-2011"), QStringLiteral("31-12-2011"));
    // No line falls in 2011, so the window reports no data and asks no question.
    v->cmdVerwijder->click();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn geen gegevens gevonden.")});
    EXPECT_EQ(meldingen.berichten.first().titel, QStringLiteral("Verwijderen"));
    EXPECT_EQ(kas().size(), 5);
}

struct Fout {
    int boek;
    const char* van;
    const char* tm;
    const char* melding;
};

TEST_F(frmVerwijderTest, ChecksRefuseBeforeAnythingIsRead)
{
    // Each case has one fault: a refused journal, an empty or impossible from-date, an empty
    // to-date, or a to-date before the from-date. Each fault gives exactly one information
    // message.
    const Fout gevallen[] = {
        {0, "01-03-2012", "31-03-2012", "Keuze is onjuist!"},
        {3, "", "31-03-2012", "Datum moet worden ingevuld!"},
        {3, "31022012", "31-03-2012", "Datum is onjuist!"},
        {3, "01-03-2012", "", "Datum moet worden ingevuld!"},
        {3, "01-03-2012", "29-02-2012", "Datum is onjuist!"},
    };
    auto* v = openen();
    for (const Fout& g : gevallen) {
        SCOPED_TRACE(g.melding);
        meldingen.berichten.clear();
        kiezen(v, g.boek, QLatin1String(g.van), QLatin1String(g.tm));
        v->cmdVerwijder->click();
        EXPECT_EQ(meldingen.teksten(), QStringList{QLatin1String(g.melding)});
        EXPECT_EQ(meldingen.berichten.first().stijl, Melding::Stijl::Informatie);
    }
    // None of the faulty cases removed a line.
    EXPECT_EQ(kas().size(), 5);

    // Equal dates pass; the window keeps its dates over a new activation
    // but asks for the journal again.
    v->txtDatumVan->setText(QStringLiteral("15-03-2012"));
    v->txtDatumTm->setText(QStringLiteral("15-03-2012"));
    v->Tonen();
    // Tonen resets the journal choice to index 0 but keeps the typed dates.
    EXPECT_EQ(v->cboBoek->ListIndex(), 0);
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("15-03-2012"));
}

}  // namespace

#include "frmVerwijder_test.moc"
