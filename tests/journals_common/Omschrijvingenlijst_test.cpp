// The description list fed on demand: the same items in the same order as
// reading them all, a page at a time, and a completion that finds the item
// of a line far down the list.
#include "DagboekTest.h"
#include "journals/common/Nummering.h"
#include "shell/Omschrijvingenlijst.h"
#include "shell/Vooruitzienveld.h"
#include "platform/Locale.h"
#include "platform/controls/Keuzelijst.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

class OmschrijvingenlijstTest : public DagboekTest {
protected:
    // Every item, reading on until the list ends.
    static QStringList alles(Keuzelijst& veld)
    {
        QAbstractItemModel* model = veld.model();
        while (model->canFetchMore({}))
            model->fetchMore({});
        QStringList lijst;
        for (int i = 0; i < veld.ListCount(); ++i)
            lijst << veld.List(i);
        return lijst;
    }

    // More lines than fit on one page.
    static constexpr int Regels = Omschrijvingenlijst::Pagina * 2 + 50;
};

TEST_F(OmschrijvingenlijstTest, VerschillendeOmschrijvingenZoalsAlleInEenKeer)
{
    {
        Transactie transactie(db());
        for (int i = 0; i < Regels; ++i) {
            // Two lines per description, the second in capitals now and then.
            const QString tekst = QStringLiteral("Levering %1").arg(Regels - i, 4, 10, QLatin1Char('0'));
            kop(QStringLiteral("V"), i, QStringLiteral("2013-01-01"), 0, QVariant(), tekst);
            kop(QStringLiteral("V"), i, QStringLiteral("2013-01-01"), 0, QVariant(), i % 7 ? tekst : tekst.toUpper());
        }
        for (const QVariant& leeg : {QVariant(), QVariant(QString(""))})
            kop(QStringLiteral("V"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), leeg);
        kop(QStringLiteral("I"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), QStringLiteral("Inkoop"));
        transactie.bevestigen();
    }
    Keuzelijst veld(QStringLiteral("cboOmschrijving"), nullptr);
    veld.Zet_Tekst(QStringLiteral("getypt"));
    int wijzigingen = 0;
    int klikken = 0;
    QObject::connect(&veld, &Keuzelijst::Change, [&] { ++wijzigingen; });
    QObject::connect(&veld, &Keuzelijst::Click, [&] { ++klikken; });

    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("V"));
    // As emptying the list: the text goes, nothing is selected or clicked.
    EXPECT_EQ(veld.Tekst(), QString());
    EXPECT_EQ(veld.ListIndex(), -1);
    EXPECT_EQ(wijzigingen, 1);
    EXPECT_EQ(klikken, 0);
    // Only the first page is read at first.
    EXPECT_LT(veld.ListCount(), Regels);

    const QStringList verwacht = Dagboek::Omschrijvingen(QStringLiteral("V"));
    ASSERT_EQ(verwacht.size(), Regels);
    EXPECT_EQ(alles(veld), verwacht);
    EXPECT_EQ(veld.ListIndex(), -1);
    EXPECT_EQ(veld.Tekst(), QString());
    EXPECT_EQ(klikken, 0);

    // A refill shows a line added since, and another journal has its own.
    kop(QStringLiteral("V"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), QStringLiteral("Aanbetaling"));
    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("V"));
    EXPECT_EQ(veld.List(0), QStringLiteral("Aanbetaling"));
    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("I"));
    EXPECT_EQ(alles(veld), QStringList{QStringLiteral("Inkoop")});
    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("K"));
    EXPECT_EQ(veld.ListCount(), 0);
}

TEST_F(OmschrijvingenlijstTest, DePijltjesLezenVerderAanHetEindVanDePagina)
{
    {
        Transactie transactie(db());
        for (int i = 0; i < Regels; ++i)
            kop(QStringLiteral("V"), i, QStringLiteral("2013-01-01"), 0, QVariant(), QStringLiteral("O%1").arg(i + 1000));
        transactie.bevestigen();
    }
    Keuzelijst veld(QStringLiteral("cboOmschrijving"), nullptr);
    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("V"));
    const int gelezen = veld.ListCount();
    veld.Zet_ListIndex(gelezen - 1);
    EXPECT_EQ(veld.Tekst(), QStringLiteral("O%1").arg(gelezen - 1 + 1000));
    QCoreApplication::processEvents();
    ASSERT_GT(veld.ListCount(), gelezen);
    EXPECT_EQ(veld.ListIndex(), gelezen - 1);
    veld.Zet_ListIndex(gelezen);
    EXPECT_EQ(veld.Tekst(), QStringLiteral("O%1").arg(gelezen + 1000));
}

// The cash overview's list: every line newest first, completed from the
// database; the completed line's item is selected however far down it is.
TEST_F(OmschrijvingenlijstTest, RegelsNieuwsteEerstEnAanvullenVindtOudeRegel)
{
    QList<int> sleutels;
    {
        Transactie transactie(db());
        for (int i = 0; i < Regels; ++i) {
            const QDate datum = QDate(2010, 1, 1).addDays(i / 2);
            sleutels.prepend(kop(QStringLiteral("K"), i, Locale::Iso(datum), 0, QVariant(),
                                 i == 0 ? QStringLiteral("Zeldzame uitgave") : QStringLiteral("Kas %1").arg(i % 3)));
        }
        transactie.bevestigen();
    }
    Keuzelijst veld(QStringLiteral("cboOmschrijving"), nullptr);
    Vooruitzienstand stand;
    auto* vooruit = new Vooruitzienveld(
        &veld, stand, QStringLiteral("Omschrijving"),
        {QString(),
         QStringLiteral("SELECT KopId, Omschrijving FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' "
                        "AND Omschrijving LIKE ? ESCAPE '\\' ORDER BY Omschrijving, KopId LIMIT 1"),
         QStringLiteral("SELECT KopId FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' AND Omschrijving = ? LIMIT 2"),
         [] { return QVariantList{Init::Klantnr}; }, false});
    vooruit->Alleen_Cijfers = false;
    Omschrijvingenlijst::Vullen(&veld, QStringLiteral("K"), Omschrijvingenlijst::Soort::Regels);
    EXPECT_LT(veld.ListCount(), Regels);
    EXPECT_EQ(veld.ItemData(0), sleutels[0]);

    // The oldest line is the last item: typing its beginning selects it.
    veld.Zet_Tekst(QStringLiteral("Zeld"));
    EXPECT_EQ(veld.ListIndex(), Regels - 1);
    EXPECT_EQ(veld.Tekst(), QStringLiteral("Zeldzame uitgave"));
    EXPECT_EQ(veld.SelText(), QStringLiteral("zame uitgave"));

    QList<int> gelezen;
    for (int i = 0; i < veld.ListCount(); ++i)
        gelezen << veld.ItemData(i);
    EXPECT_EQ(gelezen, sleutels);
}

// A look-ahead field's code list is read as it is shown too; completing a
// code far down the list selects its item.
TEST_F(OmschrijvingenlijstTest, CodelijstVanEenVooruitzienveld)
{
    {
        Transactie transactie(db());
        for (int nummer = 1; nummer <= Regels; ++nummer)
            relatie(nummer, QStringLiteral("Relatie %1").arg(nummer), 0);
        transactie.bevestigen();
    }
    Keuzelijst veld(QStringLiteral("cboRelatie"), nullptr);
    Vooruitzienstand stand;
    Vooruitzienveld vooruit(
        &veld, stand, QStringLiteral("Debiteur"),
        {QStringLiteral("SELECT RelatieId, Nummer FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 ORDER BY Nummer, RelatieId"),
         QStringLiteral("SELECT RelatieId, Nummer FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 "
                        "AND CAST(Nummer AS TEXT) LIKE ? ESCAPE '\\' ORDER BY Nummer, RelatieId LIMIT 1"),
         QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = 0 AND Nummer = ? LIMIT 2"),
         [] { return QVariantList{Init::Klantnr}; }});
    veld.Zet_Tekst(QStringLiteral("x"));
    vooruit.Vernieuwen();
    EXPECT_EQ(veld.Tekst(), QString());
    EXPECT_LT(veld.ListCount(), Regels);
    EXPECT_EQ(veld.List(0), QStringLiteral("1"));

    veld.Zet_Tekst(QString::number(Regels - 1));
    EXPECT_EQ(veld.ListIndex(), Regels - 2);
    EXPECT_EQ(veld.List(veld.ListIndex()), QString::number(Regels - 1));
    // Every item read on the way, in the order of the codes.
    for (int i = 0; i < veld.ListCount(); ++i)
        ASSERT_EQ(veld.List(i), QString::number(i + 1));
}

}  // namespace
