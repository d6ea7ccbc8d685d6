// The VAT return window: the first period from today, stepping, the boxes
// and totals in both layouts, the print request and the menu command.
#include "AangifteTest.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"
#include "vat_print/frmBTWAangifte.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>

namespace {

class frmBTWAangifteTest : public AangifteTest {
protected:
    void vandaag(const QDate& datum)
    {
        Init::Klok_Zetten([datum] { return QDateTime(datum, QTime(12, 0)); });
    }

    void periodesoort(int soort)
    {
        db().uitvoeren(QStringLiteral("DELETE FROM tblDefault WHERE Dagboektype = 'A'"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('A', ?, ?)"),
                       {soort, Init::Klantnr});
    }

    // Opened as the menu command opens it.
    frmBTWAangifte* openen(int soort)
    {
        auto* venster = Vensters::Laden<frmBTWAangifte>(QStringLiteral("frmBTWAangifte"));
        EXPECT_NE(venster, nullptr);
        venster->Zet_Tag(Teksten::Tekst_BTWAangifte);
        venster->Zetten("txtSysteem", Teksten::Tekst_BTWAangifte);
        venster->Zetten("IntPeriode", QString::number(soort));
        venster->Tonen();
        return venster;
    }

    static QStringList vakken(const frmBTWAangifte* v)
    {
        QStringList uit;
        for (const Tekstvak* vak : v->txtBedragOmzet)
            uit << vak->text();
        for (const Tekstvak* vak : v->txtOmzetbelasting)
            uit << vak->text();
        for (const Tekstvak* vak : {v->txtOmzetbelastingTotaal, v->txtVoorbelasting, v->txtSubtotaal, v->txtTotaal})
            uit << vak->text();
        return uit;
    }
};

struct Start {
    const char* naam;
    int soort;
    QDate vandaag;
    const char* kop;
    const char* periode;  // txtPeriode
    int stap;             // -1 Vorige, +1 Volgende
    const char* kopNaStap;
    QDate datumNaStap;
};

}  // namespace

TEST_F(frmBTWAangifteTest, EerstePeriodeEnStappen)
{
    const Start gevallen[] = {
        {"maand", 1, QDate(2024, 1, 15), "BTW-Aangifte December-2023", "2023-12-01/2023-12-31", 1,
         "BTW-Aangifte Januari-2024", QDate(2024, 1, 15)},
        {"kwartaal", 2, QDate(2024, 2, 10), "BTW-Aangifte Kwartaal 4-2023", "2023-10-01/2023-12-31", -1,
         "BTW-Aangifte Kwartaal 3-2023", QDate(2023, 8, 10)},
        {"jaar", 3, QDate(2024, 5, 20), "BTW-Aangifte 2023", "2023-01-01/2023-12-31", 1, "BTW-Aangifte 2024",
         QDate(2024, 5, 20)},
        {"einde van de maand", 1, QDate(2024, 3, 31), "BTW-Aangifte Februari-2024", "2024-02-01/2024-02-29", -1,
         "BTW-Aangifte Januari-2024", QDate(2024, 1, 29)},
    };
    for (const Start& g : gevallen) {
        SCOPED_TRACE(g.naam);
        vandaag(g.vandaag);
        frmBTWAangifte* v = openen(g.soort);
        EXPECT_EQ(v->windowTitle(), QLatin1String(g.kop));
        EXPECT_EQ(v->lblKop->text(), QLatin1String(g.kop));
        EXPECT_EQ(v->Veld("txtPeriode"), QLatin1String(g.periode));
        v->Toolbar1->Klikken(g.stap < 0 ? QStringLiteral("Vorige") : QStringLiteral("Volgende"));
        EXPECT_EQ(v->lblKop->text(), QLatin1String(g.kopNaStap));
        EXPECT_EQ(v->Datum_Periode(), g.datumNaStap);
        // A later activation keeps the period.
        v->Tonen();
        EXPECT_EQ(v->lblKop->text(), QLatin1String(g.kopNaStap));
        Vensters::Ontladen(v);
        Verwerken();
    }

    // 31 March: February (29th), January (29th), then February again.
    vandaag(QDate(2024, 3, 31));
    frmBTWAangifte* v = openen(1);
    EXPECT_EQ(v->Datum_Periode(), QDate(2024, 2, 29));
    v->Vorige();
    v->Volgende();
    EXPECT_EQ(v->Datum_Periode(), QDate(2024, 2, 29));
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("BTW-Aangifte Februari-2024"));
}

TEST_F(frmBTWAangifteTest, VakkenEnTotalen)
{
    vandaag(QDate(2024, 4, 10));
    regel({"V", "2024-03-01", 1234.99 + 259.35, 0.0, 259.35, 7});
    regel({"V", "2024-03-02", 212.0, 0.0, 12.0, 2});
    regel({"V", "2024-03-03", 500.0, 0.0, 0.0, 11});
    regel({"I", "2024-03-04", 250.50 * 121 / 21, 0.0, 250.50, 9});
    regel({"V", "2024-02-28", 9999.0, 0.0, 999.0, 7});  // another month
    regel({"V", "2024-03-05", 1210.0, 0.0, 210.0, 7}, 99);  // no code of a category

    frmBTWAangifte* v = openen(1);
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("BTW-Aangifte Maart-2024"));
    // omzet 1a 1b 1d 1e 1c, btw 1a 1b 1d 1c, 5a 5b 5c 5g
    EXPECT_EQ(vakken(v), (QStringList{"1.234", "200", "0", "0", "500", "259", "12", "0", "0", "271", "251", "20",
                                      "20"}));
    // A 5g of 271 − 251 = 20 above zero gives the paying label "te betalen".
    EXPECT_EQ(v->lblBetalen->text(), QStringLiteral("5g Totaal te betalen"));
    EXPECT_EQ(v->lblWaarde->text(), QStringLiteral("1a Leveringen/diensten belast met 21%"));
    EXPECT_EQ(v->Label7->text(), QStringLiteral("Bedrag waarover omzetbelasting wordt berekend"));

    // Lines entered meanwhile count at the next activation.
    regel({"I", "2024-03-06", 1210.0, 0.0, 210.0, 9});
    // Tonen recomputes from the database. Input tax becomes 250.50 + 210 = 460.50, shown as 461.
    // 5g becomes 271 − 461 = −190, shown as 190 under the reclaim label.
    v->Tonen();
    EXPECT_EQ(v->txtVoorbelasting->text(), QStringLiteral("461"));
    EXPECT_EQ(v->txtTotaal->text(), QStringLiteral("190"));
    EXPECT_EQ(v->lblBetalen->text(), QStringLiteral("5g Totaal terug te vragen"));

    // An empty period: zeros, and reclaim.
    v->Volgende();
    // Volgende moves to April 2024, which has no lines. Every box shows "0", and a total of zero
    // still takes the reclaim label.
    EXPECT_EQ(vakken(v), QStringList(13, QStringLiteral("0")));
    EXPECT_EQ(v->lblBetalen->text(), QStringLiteral("5g Totaal terug te vragen"));
}

// Accountant_Variant 2 changes which turnover box a code fills and blanks the 1c boxes.
TEST_F(frmBTWAangifteTest, TweedeAccountantVariantLaatRubriek1cLeeg)
{
    // Set before the window opens. In this variant the fifth turnover box and the fourth tax box
    // show empty text instead of "0", even though the code-11 line holds 500.
    Init::Installatie_Instellingen.Accountant_Variant = 2;
    vandaag(QDate(2024, 4, 10));
    // In this variant the code-2 line of 121 gross with 21 tax fills the first turnover box with
    // 100. With Accountant_Variant left unset in VakkenEnTotalen, code 2 filled the second box.
    regel({"V", "2024-03-01", 121.0, 0.0, 21.0, 2});
    // The K line has 60.5 credit with 10.5 tax. Input tax shows 11, 5c is 21 − 11 = 10, and 5g
    // stays a payment.
    regel({"K", "2024-03-02", 0.0, 60.5, 10.5, 1});
    regel({"V", "2024-03-03", 500.0, 0.0, 0.0, 11});
    // Kind 2 with today 2024-04-10 opens on quarter 1 of 2024, so all three March lines count.
    frmBTWAangifte* v = openen(2);
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("BTW-Aangifte Kwartaal 1-2024"));
    EXPECT_EQ(vakken(v), (QStringList{"100", "0", "0", "0", "", "21", "0", "0", "", "21", "11", "10", "10"}));
    EXPECT_EQ(v->lblBetalen->text(), QStringLiteral("5g Totaal te betalen"));
}

TEST_F(frmBTWAangifteTest, AfdrukkenGeeftDeGetoondeTeksten)
{
    // The administration name contains double quotes, so the test can check that it reaches the
    // formula and the printed text unchanged.
    Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = ? WHERE Rol = 3 AND Nummer = 1"),
                                      {QStringLiteral("Bakkerij \"De Korf\"")});
    vandaag(QDate(2024, 4, 10));
    regel({"V", "2024-03-01", 12100.0, 0.0, 2100.0, 7});
    regel({"V", "2024-02-01", 121.0, 0.0, 21.0, 7});
    frmBTWAangifte* v = openen(1);
    // Two prints, March and then February after Vorige; each click adds one request to
    // rapporten.verzoeken.
    v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    v->Vorige();
    v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    // On a wrong count the collected message texts are streamed into the failure output.
    ASSERT_EQ(rapporten.verzoeken.size(), 2) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();

    const Rapport::Verzoek& maart = rapporten.verzoeken.at(0);
    EXPECT_EQ(maart.sjabloon, QStringLiteral("btwaangifte.rpt"));
    EXPECT_EQ(maart.map, Init::Map_Overzichten);
    EXPECT_EQ(maart.titel, QStringLiteral("BTW-Aangifte Maart-2024"));
    EXPECT_TRUE(maart.selectie.isEmpty());
    // The VAT report gets its values only through formulas, with no selection and no database. The
    // selection window's reports pass the administration database instead.
    EXPECT_EQ(maart.database, nullptr);
    QStringList formules;
    for (const Rapport::Formule& f : maart.formules)
        formules << f.naam + QLatin1Char('=') + f.waarde;
    // Formulas are compared in order: TotaalTekst, five turnover and four tax amounts, the four
    // totals, heading, administration name and the two box labels. The March line of 12100 gross
    // with 2100 tax gives 10.000 turnover.
    EXPECT_EQ(formules, (QStringList{
                            "TotaalTekst=5g Totaal te betalen", "Bedragomzet1=10.000", "Bedragomzet2=0",
                            "Bedragomzet3=0", "Bedragomzet4=0", "Bedragomzet5=0", "Bedragbtw1=2.100", "Bedragbtw2=0",
                            "Bedragbtw3=0", "Bedragbtw4=0", "Omzetbelasting=2.100", "Voorbelasting=0",
                            "Subtotaal=2.100", "Totaal=2.100", "KopTekst=BTW-Aangifte Maart-2024",
                            "Administratie=Bakkerij \"De Korf\"",
                            "Rubriek1a=1a Leveringen/diensten belast met 21%",
                            "Rubriek1b=1b Leveringen/diensten belast met 9%"}));
    EXPECT_EQ(rapporten.verzoeken.at(1).titel, QStringLiteral("BTW-Aangifte Februari-2024"));
    // Index 1 is Bedragomzet1. The February line of 121 gross with 21 tax gives 100 there.
    EXPECT_EQ(rapporten.verzoeken.at(1).formules.at(1).waarde, QStringLiteral("100"));

    // The standard template prints the values.
    ASSERT_EQ(rapporten.documenten.size(), 2);
    // Tekst is the text of the first printed document, the March return from the standard
    // template.
    const QString tekst = rapporten.documenten.at(0)->Tekst();
    for (const char* deel : {"BTW-Aangifte Maart-2024", "Bakkerij \"De Korf\"", "10.000", "2.100",
                             "5g Totaal te betalen", "1a Leveringen/diensten belast met 21%",
                             "1b Leveringen/diensten belast met 9%"})
        EXPECT_TRUE(tekst.contains(QLatin1String(deel))) << deel << "\n" << tekst.toStdString();
    // The window stays open on its period.
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")), v);
}

TEST_F(frmBTWAangifteTest, AnnulerenSluitHetVenster)
{
    frmBTWAangifte* v = openen(3);
    v->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    // Verwerken lets the queued close run before the lookup expects no window.
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")), nullptr);
}

// The menu command: the message without a period kind, the hand-over, and
// a refresh of an open window that keeps its period.
TEST_F(frmBTWAangifteTest, MenuOpdracht)
{
    const QString melding =
        QStringLiteral("Periode bij BTW-aangifte moet worden ingevuld bij Bestand --> Standaardwaarden!");
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // Menu returns the QAction behind the menu name, and trigger runs the command the same way a
    // menu click does.
    QAction* actie = hoofd->Menu(QStringLiteral("mnuBTWAangifte"));
    ASSERT_NE(actie, nullptr);
    vandaag(QDate(2024, 1, 15));

    // Without an 'A' row in tblDefault there is no period kind. The command then shows the
    // information message below and opens no window.
    db().uitvoeren(QStringLiteral("DELETE FROM tblDefault WHERE Dagboektype = 'A'"));
    actie->trigger();
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten.at(0).tekst, melding);
    EXPECT_EQ(meldingen.berichten.at(0).titel, Init::Programma_Titel);
    EXPECT_EQ(meldingen.berichten.at(0).stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")), nullptr);

    periodesoort(1);
    actie->trigger();
    auto* v = qobject_cast<frmBTWAangifte*>(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Tag(), QStringLiteral("BTW-Aangifte"));
    EXPECT_EQ(v->Veld("IntPeriode"), QStringLiteral("1"));
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("BTW-Aangifte December-2023"));
    // After the real command, Frame2 is hidden.
    EXPECT_TRUE(v->Frame2->isHidden());

    // Stepping back to November 2023 before the refresh shows that the period survives the second
    // command.
    v->Vorige();
    regel({"V", "2023-11-10", 121.0, 0.0, 21.0, 7});
    periodesoort(3);  // read only when the window opens
    // Triggering again reuses the open window and recomputes it. It is the same window, still on
    // November, and the new line of 121 with 21 tax shows 21 in the first tax box. Kind 3 is
    // ignored and no second message is added.
    actie->trigger();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")), v);
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("BTW-Aangifte November-2023"));
    EXPECT_EQ(v->txtOmzetbelasting[0]->text(), QStringLiteral("21"));
    EXPECT_EQ(meldingen.berichten.size(), 1);
}

// A window loaded without a period kind tells so and closes.
TEST_F(frmBTWAangifteTest, VensterZonderPeriodesoort)
{
    // Loaded directly, without openen, so IntPeriode keeps its default "-1". Tonen then shows the
    // message, and after Verwerken the window is gone.
    auto* v = Vensters::Laden<frmBTWAangifte>(QStringLiteral("frmBTWAangifte"));
    EXPECT_EQ(v->Veld("IntPeriode"), QStringLiteral("-1"));
    v->Tonen();
    Verwerken();
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten.at(0).tekst,
              QStringLiteral("Periode bij BTW-aangifte moet worden ingevuld bij Bestand --> Standaardwaarden!"));
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTWAangifte")), nullptr);
}
