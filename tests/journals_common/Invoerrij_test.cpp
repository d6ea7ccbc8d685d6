// The entry row and the look-ahead field on a small form, typed into with
// key clicks: Enter moves on only past a check that passes, the last field
// checks the whole row in its own order, and the look-ahead completes typed
// digits from the database.
#include "DagboekTest.h"

#include "core/Utility.h"
#include "journals/common/Dagboekregel.h"
#include "journals/common/Invoer.h"
#include "shell/Vooruitzienveld.h"

#include "platform/Formulier.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QClipboard>
#include <QSqlRecord>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Rijvorm : public Formulier {
public:
    Rijvorm() : Formulier(Weergave::Eigen)
    {
        auto* indeling = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(txtA), static_cast<QWidget*>(cboB), static_cast<QWidget*>(txtC),
                           static_cast<QWidget*>(txtNaam)})
            indeling->addWidget(w);
    }

    Tekstvak* txtA = new Tekstvak(QStringLiteral("txtA"), this);
    Keuzelijst* cboB = new Keuzelijst(QStringLiteral("cboB"), this);
    Tekstvak* txtC = new Tekstvak(QStringLiteral("txtC"), this);
    Tekstvak* txtNaam = new Tekstvak(QStringLiteral("txtNaam"), this);
};

class InvoerrijTest : public DagboekTest {
protected:
    void SetUp() override
    {
        DagboekTest::SetUp();
        vorm = new Rijvorm;
        vorm->show();
        QApplication::setActiveWindow(vorm);
    }
    void TearDown() override
    {
        delete vorm;
        DagboekTest::TearDown();
    }

    static void typen(QWidget* veld, const QString& tekst)
    {
        veld->setFocus();
        QTest::keyClicks(veld, tekst);
    }
    static void toets(QWidget* veld, Qt::Key t, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        veld->setFocus();
        QTest::keyClick(veld, t, m);
    }

    Rijvorm* vorm = nullptr;
};

TEST_F(InvoerrijTest, EnterGaatDoorEnDeLaatsteVoegtToe)
{
    QStringList gebeurd;
    QMap<QString, bool> goed = {{"A", true}, {"B", true}, {"C", true}};
    const auto controle = [&](const char* naam) {
        return [&, naam = QString::fromLatin1(naam)] {
            gebeurd << naam;
            return goed[naam];
        };
    };
    Dagboekregel regel;
    regel.Veld(vorm->txtA, controle("A"));
    regel.Veld(vorm->cboB);  // no check of its own
    regel.Veld(vorm->txtC, controle("C"));
    regel.Controlevolgorde({vorm->txtC, vorm->txtA});
    regel.Voltooien([&] { gebeurd << QStringLiteral("invoegen"); });

    goed["A"] = false;
    toets(vorm->txtA, Qt::Key_Return);
    EXPECT_TRUE(vorm->txtA->hasFocus());
    toets(vorm->txtA, Qt::Key_Return, Qt::ShiftModifier);  // Enter with Shift does nothing
    goed["A"] = true;
    toets(vorm->txtA, Qt::Key_Return);
    EXPECT_TRUE(vorm->cboB->hasFocus());
    QTest::keyClick(vorm->cboB, Qt::Key_Return);
    EXPECT_TRUE(vorm->txtC->hasFocus());
    // The last field: its own check, then the whole row in its order.
    QTest::keyClick(vorm->txtC, Qt::Key_Return);
    EXPECT_EQ(gebeurd, QStringList({"A", "A", "C", "C", "A", "invoegen"}));

    gebeurd.clear();
    goed["A"] = false;
    EXPECT_FALSE(regel.Toevoegen());
    EXPECT_EQ(gebeurd, QStringList({"C", "A"}));
    EXPECT_EQ(regel.Velden(), (QList<QWidget*>{vorm->txtA, vorm->cboB, vorm->txtC}));
}

// Debtors 1, 10, 100 and 25: the look-ahead completes to the smallest
// number that begins with the digits typed.
class VooruitzienTest : public InvoerrijTest {
protected:
    void SetUp() override
    {
        InvoerrijTest::SetUp();
        for (const auto& [nummer, naam] : {std::pair{1, "Een"}, {10, "Tien"}, {100, "Honderd"}, {25, "Vijfentwintig"}})
            relatie(nummer, QLatin1String(naam), 0);
        relatie(2, QStringLiteral("Crediteur twee"), 1);
        veld = new Vooruitzienveld(
            vorm->cboB, stand, QStringLiteral("Debiteur"),
            {QStringLiteral("SELECT RelatieId, Nummer FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 ORDER BY Nummer"),
             QStringLiteral("SELECT RelatieId, Nummer, Naam FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 AND "
                            "CAST(Nummer AS TEXT) LIKE ? ESCAPE '\\' ORDER BY Nummer LIMIT 1"),
             QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 AND Nummer = ?"),
             [] { return QVariantList{Init::Klantnr}; }, true});
        veld->Leeg = [this] { vorm->txtNaam->clear(); };
        veld->Niet_Gevonden = veld->Leeg;
        veld->Gevonden = [this](const QSqlRecord& rij) { vorm->txtNaam->setText(rij.value(2).toString()); };
        veld->Vernieuwen();
    }

    // The text, the highlighted part and the name shown.
    QString stand_van_het_veld() const
    {
        return QStringLiteral("%1 [%2] %3 %4")
            .arg(vorm->cboB->Tekst(), vorm->cboB->SelText(), vorm->txtNaam->text())
            .arg(vorm->cboB->ListIndex() >= 0 ? QStringLiteral("gekozen") : QStringLiteral("getypt"));
    }

    Vooruitzienstand stand;
    Vooruitzienveld* veld = nullptr;
};

TEST_F(VooruitzienTest, VultAanTerwijlDeGebruikerTypt)
{
    EXPECT_EQ(vorm->cboB->ListCount(), 4);
    EXPECT_EQ(vorm->cboB->List(3), QStringLiteral("100"));

    typen(vorm->cboB, QStringLiteral("1"));
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("1 [] Een gekozen"));

    vorm->cboB->Zet_Tekst(QString());
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral(" []  getypt"));
    typen(vorm->cboB, QStringLiteral("2"));
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("25 [5] Vijfentwintig gekozen"));
    // The next digit replaces the completion; nothing begins with 26.
    typen(vorm->cboB, QStringLiteral("6"));
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("26 []  getypt"));

    // Backspace completes nothing and leaves the name alone.
    vorm->cboB->Zet_Tekst(QStringLiteral("2"));
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("25 [5] Vijfentwintig gekozen"));
    toets(vorm->cboB, Qt::Key_Backspace);
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("2 [] Vijfentwintig getypt"));

    // Delete in the middle does not complete either.
    vorm->cboB->Zet_Tekst(QStringLiteral("10"));
    vorm->cboB->Zet_SelStart(0);
    toets(vorm->cboB, Qt::Key_Delete);
    EXPECT_EQ(vorm->cboB->Tekst(), QStringLiteral("0"));
    EXPECT_EQ(vorm->cboB->ListIndex(), -1);

    // Letters and punctuation never reach the text.
    vorm->cboB->Zet_Tekst(QString());
    typen(vorm->cboB, QStringLiteral("a.-"));
    EXPECT_EQ(vorm->cboB->Tekst(), QString());

    // A choice from the list shows that relation's name.
    vorm->cboB->Zet_ListIndex(2);
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("25 [] Vijfentwintig gekozen"));
}

TEST_F(VooruitzienTest, ControleZoektHetNummerExact)
{
    // Shortened from 100 to 10: not completed, but found by the check.
    typen(vorm->cboB, QStringLiteral("100"));
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("100 [] Honderd gekozen"));
    toets(vorm->cboB, Qt::Key_Backspace);
    EXPECT_EQ(vorm->cboB->ListIndex(), -1);
    EXPECT_TRUE(veld->Controleer());
    EXPECT_EQ(stand_van_het_veld(), QStringLiteral("10 [] Tien gekozen"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    vorm->cboB->Zet_Tekst(QString());
    EXPECT_FALSE(veld->Controleer());
    // "2" completes to 25; without the completion it is a number no debtor
    // has.
    typen(vorm->cboB, QStringLiteral("2"));
    toets(vorm->cboB, Qt::Key_Delete);
    EXPECT_EQ(vorm->cboB->Tekst(), QStringLiteral("2"));
    vorm->txtA->setFocus();
    EXPECT_FALSE(veld->Controleer());
    EXPECT_TRUE(vorm->cboB->hasFocus());

    // Without an offer to add it, a missing number is simply wrong.
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.teksten(), QStringList({"Debiteur moet worden geselecteerd!", "Debiteur is onjuist!"}));
    for (const Melding::Bericht& b : meldingen.berichten) {
        EXPECT_EQ(b.stijl, Melding::Stijl::Informatie);
        EXPECT_EQ(b.titel, Init::Programma_Titel);
    }

    // An offer, when the form makes one, takes the message's place.
    int aangeboden = 0;
    veld->Ontbreekt = [&] { ++aangeboden; };
    EXPECT_FALSE(veld->Controleer());
    EXPECT_EQ(aangeboden, 1);
    EXPECT_EQ(meldingen.berichten.size(), 2);
}

TEST_F(VooruitzienTest, PatroonTekensWordenLetterlijkGezocht)
{
    EXPECT_EQ(Vooruitzienveld::Begint_Met(QStringLiteral("1")), QStringLiteral("1%"));
    EXPECT_EQ(Vooruitzienveld::Begint_Met(QStringLiteral("a%_\\")), QStringLiteral("a\\%\\_\\\\%"));
    // Text that the key filter would never let through, written by the
    // program, finds nothing rather than everything.
    vorm->cboB->Zet_Tekst(QStringLiteral("%"));
    EXPECT_EQ(vorm->cboB->ListIndex(), -1);
    EXPECT_EQ(vorm->txtNaam->text(), QString());
}

// Select all, cut, copy and paste by key in each kind of field of an entry
// row: the amount (its own key filter), a number (digits only), a text, and
// the look-ahead code. A paste passes the field's filter as typing would;
// a key held with Alt or Ctrl types nothing.
TEST_F(VooruitzienTest, BewerkToetsenInElkSoortVeld)
{
    int decimaal = 0;
    Dagboek::Bedragveld(vorm->txtA, decimaal);
    QObject::connect(vorm->txtC, &Tekstvak::KeyPress, vorm->txtC, [](int& KeyAscii) {
        KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0;
    });
    Tekstvak* bedrag = vorm->txtA;
    Tekstvak* nummer = vorm->txtC;
    Tekstvak* tekst = vorm->txtNaam;
    Keuzelijst* code = vorm->cboB;
    const auto zetten = [code](QWidget* veld, const QString& waarde) {
        if (veld == code)
            code->Zet_Tekst(waarde);
        else
            static_cast<Tekstvak*>(veld)->setText(waarde);
    };
    const auto lezen = [code](QWidget* veld) {
        return veld == code ? code->Tekst() : static_cast<Tekstvak*>(veld)->text();
    };

    // A key with its modifiers, or a text typed key by key.
    struct Stap {
        Qt::Key toets = Qt::Key_unknown;
        Qt::KeyboardModifiers stand = Qt::NoModifier;
        const char* typen = nullptr;
    };
    const Stap alles{Qt::Key_A, Qt::ControlModifier};
    const Stap knippen{Qt::Key_X, Qt::ControlModifier};
    const Stap kopieren{Qt::Key_C, Qt::ControlModifier};
    const Stap plakken{Qt::Key_V, Qt::ControlModifier};
    struct Geval {
        const char* naam;
        QWidget* veld;
        QString begin;
        QString klembord;
        QList<Stap> stappen;
        QString tekst;
        QString klembordNa;
    };
    const QList<Geval> gevallen = {
        {"amount: select all, then type over it", bedrag, "60,50", "", {alles, {.typen = "40,00"}}, "40,00", ""},
        {"amount: copy", bedrag, "60,50", "", {alles, kopieren}, "60,50", "60,50"},
        {"amount: cut", bedrag, "60,50", "", {alles, knippen}, "", "60,50"},
        {"amount: paste over the selection keeps what the filter lets through", bedrag, "60,50", "EUR 1.234,56",
         {alles, plakken}, "1.234,56", "EUR 1.234,56"},
        {"amount: paste at the caret", bedrag, "1", "2x-", {plakken}, "12-", "2x-"},
        {"number: select all, then type over it", nummer, "123", "", {alles, {.typen = "4a5"}}, "45", ""},
        {"number: copy, then Backspace at the end", nummer, "123", "", {alles, kopieren, {Qt::Key_End}, {Qt::Key_Backspace}}, "12",
         "123"},
        {"number: cut", nummer, "123", "", {alles, knippen}, "", "123"},
        {"number: paste digits only", nummer, "9", "4-5 6", {alles, plakken}, "456", "4-5 6"},
        {"text: paste over the selection", tekst, "Huur", "Huur maart", {alles, plakken}, "Huur maart",
         "Huur maart"},
        {"text: cut", tekst, "Huur", "", {alles, knippen}, "", "Huur"},
        {"look-ahead: paste completes", code, "", "2x", {plakken}, "25", "2x"},
        {"look-ahead: copy", code, "100", "", {alles, kopieren}, "100", "100"},
        {"look-ahead: cut", code, "100", "", {alles, knippen}, "", "100"},
        {"look-ahead: select all, then type over it", code, "100", "", {alles, {.typen = "2"}}, "25", ""},
        // A key held with Alt or Ctrl types nothing, whatever the field lets
        // through when it is typed plainly.
        {"amount: Alt or Ctrl with minus", bedrag, "60,50", "",
         {{Qt::Key_Minus, Qt::AltModifier}, {Qt::Key_Minus, Qt::ControlModifier}}, "60,50", ""},
        {"number: Alt or Ctrl with a letter or a digit", nummer, "1001", "",
         {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_H, Qt::ControlModifier}, {Qt::Key_5, Qt::AltModifier}}, "1001", ""},
        {"text: Alt, Ctrl, or both with a letter", tekst, "Huur", "",
         {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_J, Qt::ControlModifier},
          {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier}, {Qt::Key_Period, Qt::AltModifier}},
         "Huur", ""},
        {"look-ahead: Alt or Ctrl with a digit", code, "100", "",
         {{Qt::Key_0, Qt::AltModifier}, {Qt::Key_0, Qt::ControlModifier}}, "100", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        zetten(geval.veld, geval.begin);
        QApplication::clipboard()->setText(geval.klembord);
        geval.veld->setFocus();
        for (const Stap& stap : geval.stappen) {
            if (stap.typen)
                QTest::keyClicks(geval.veld, QLatin1String(stap.typen));
            else
                QTest::keyClick(geval.veld, stap.toets, stap.stand);
        }
        EXPECT_EQ(lezen(geval.veld).toStdString(), geval.tekst.toStdString());
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), geval.klembordNa.toStdString());
    }
}

}  // namespace
