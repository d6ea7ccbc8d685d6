// A window that only shows rows holds no lock on the administration's file.
// With an overview of more rows than its first screenful open at one
// workplace, scrolled to its end and then left alone, another workplace on
// the same file writes and commits at once: the windows read their rows
// without leaving a statement open between two turns of the event loop.
#include "journals_sales_purchase/OverzichtTest.h"

#include "common/AndereWerkplek.h"

#include "import/Importeren.h"
#include "journals/bank_giro/frmBankboekOvz.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "relations/frmRelatie.h"
#include "relations/frmRelatieOvz.h"
#include "shell/MDIHoofd.h"
#include "shell/Opzoeken.h"
#include "shell/frmList.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlError>

#include <functional>

namespace {

// The other workplace as a copy of the program: the current
// administration's file on a connection of its own, which waits only a
// moment for a file another workplace holds. The first workplace's windows
// keep the connection they were opened on.
class TweedeWerkplek {
public:
    explicit TweedeWerkplek(const QString& pad) : eerste_(Init::Database_Administratie)
    {
        Database::Wachttijd_Zetten(300);
        Init::Database_Administratie = Database(QStringLiteral("tweede_werkplek"));
        Init::Database_Administratie.openen(pad);
    }
    ~TweedeWerkplek()
    {
        Init::Database_Administratie.sluiten();
        Init::Database_Administratie = eerste_;
    }
    TweedeWerkplek(const TweedeWerkplek&) = delete;
    TweedeWerkplek& operator=(const TweedeWerkplek&) = delete;

private:
    Database eerste_;
};

class AlleenKijkenTest : public OverzichtTest {
protected:
    void SetUp() override
    {
        OverzichtTest::SetUp();
        rekening(1010, QStringLiteral("Bank"), 0);
        standaard(QStringLiteral("B"), inkoop, btwHoog);
        Init::Rij_Bankboek = 0;
        Init::Rij_Relatie = -1;
        Transactie transactie(db());
        // A bank journal after a statement import of 20,000 lines.
        QSqlQuery bank(db().qt());
        bank.prepare(QStringLiteral(
            "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
            "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr, "
            "Hoofdreknr, AutVerwerkt) VALUES (?, 'B', ?, ?, 0, ?, 0, 0, 0, ?, ?, 0, 0, 0, 'NL12BANK0123456789', ' ')"));
        for (int i = 0; i < 20000; ++i) {
            for (const QVariant& waarde :
                 QVariantList{1 + i / 100, Locale::Iso(QDate(2012, 1, 1).addDays(i / 100)), (i % 997) + 0.25,
                              QStringLiteral("Betaling %1 kenmerk %2").arg(i % 400).arg(i), 100000000 + i % 400,
                              Init::Klantnr})
                bank.addBindValue(waarde);
            ASSERT_TRUE(bank.exec()) << bank.lastError().text().toStdString();
        }
        // Debtors, and sales invoices of one of them that are still open.
        for (int n = 1000; n < 1600; ++n)
            relatie(n, QStringLiteral("Debiteur %1").arg(n), 0);
        for (int n = 0; n < 600; ++n)
            kop(QStringLiteral("V"), 20120100 + n, Locale::Iso(QDate(2012, 1, 1).addDays(n % 300)), (n % 50) + 10.5,
                25, QStringLiteral("Factuur %1").arg(n), 1.82);
        transactie.bevestigen();
        hoofdvenster();
    }

    void TearDown() override
    {
        Vensters::Alle_Verwijderen();
        Verwerken();
        OverzichtTest::TearDown();
    }

    // The main window on screen, at the size of a screen of 1366 by 768.
    void hoofdvenster()
    {
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
        hoofd->resize(1366, 740);
        hoofd->show();
        QCoreApplication::processEvents();
    }

    // The window a menu item opens, on screen.
    Formulier* menu(const char* item, const char* venster)
    {
        hoofd->Menu(QLatin1String(item))->trigger();
        QCoreApplication::processEvents();
        auto* v = qobject_cast<Formulier*>(Vensters::Zoeken(QLatin1String(venster)));
        if (v)
            QApplication::setActiveWindow(v->window());
        return v;
    }

    MDIHoofd* hoofd = nullptr;
};

// Each window that shows a list of many rows: opened as the user opens it,
// the end of its list reached with Ctrl+End, and then left alone while the
// other workplace writes a journal line and commits.
TEST_F(AlleenKijkenTest, EenOpenOverzichtHoudtGeenAndereWerkplekOp)
{
    const struct {
        const char* naam;
        std::function<Grid*()> openen;
    } vensters[] = {
        {"bankboek",
         [&] {
             auto* v = qobject_cast<frmBankboekOvz*>(menu("mnuBankboek", "frmBankboekOvz"));
             return v ? v->DBGrid1 : nullptr;
         }},
        {"debiteuren",
         [&] {
             auto* v = qobject_cast<frmRelatieOvz*>(menu("mnuDebiteuren", "frmRelatieOvz"));
             return v ? v->DBGrid1 : nullptr;
         }},
        {"verkoopboek, gesorteerd op een kolom zonder index",
         [&] {
             auto* v = qobject_cast<Factuuroverzicht*>(menu("mnuVerkoopboek", "frmVerkoopboekOvz"));
             if (!v)
                 return static_cast<Grid*>(nullptr);
             QHeaderView* koppen = v->DBGrid1->horizontalHeader();
             const int kolom = v->DBGrid1->Kolom_Index(QStringLiteral("BedragInclBTW"));
             QTest::mouseClick(koppen->viewport(), Qt::LeftButton, {},
                               QPoint(koppen->sectionViewportPosition(kolom) + 5, koppen->height() / 2));
             QCoreApplication::processEvents();
             return v->DBGrid1;
         }},
        {"keuzelijst van debiteuren",
         [&] {
             Factuuroverzicht* v = openen(QStringLiteral("V"));
             Relatie::Vullen_Relaties(v, QStringLiteral("0"));
             QCoreApplication::processEvents();
             auto* lijst = qobject_cast<frmList*>(Vensters::Zoeken(QStringLiteral("frmList")));
             return lijst ? lijst->DBGrid1 : nullptr;
         }},
        {"keuzelijst van open facturen",
         [&] {
             Factuuroverzicht* v = openen(QStringLiteral("V"));
             Kop::Vullen_Openstaande_Facturen(v, QStringLiteral("F"), 0, 25);
             QCoreApplication::processEvents();
             auto* lijst = qobject_cast<frmList*>(Vensters::Zoeken(QStringLiteral("frmList")));
             return lijst ? lijst->DBGrid1 : nullptr;
         }},
    };
    for (const auto& venster : vensters) {
        SCOPED_TRACE(venster.naam);
        Grid* grid = venster.openen();
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible());
        QApplication::setActiveWindow(grid->window());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // The real end, not the end of what was read first.
        EXPECT_GT(grid->Aantal_Rijen(), 256);
        EXPECT_EQ(grid->Huidige_Rij(), grid->Aantal_Rijen() - 1);
        EXPECT_EQ(grid->verticalScrollBar()->value(), grid->verticalScrollBar()->maximum());
        EXPECT_TRUE(grid->Waarde(grid->Aantal_Rijen() - 1, grid->Veld(0)).isValid());

        AndereWerkplek andere(Init::Pad_Van_Administratie(1));
        andere.Schrijven_In_Draad(0);
        EXPECT_TRUE(andere.Wachten());
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
        Vensters::Alle_Verwijderen();
        Verwerken();
        hoofdvenster();
    }
}

// With the bank journal overview of a 20,000-line statement import open and
// idle at one workplace, the other workplace saves a debtor, adds a sales
// line and imports a statement, each through its own window or menu
// command, and each goes through at once.
TEST_F(AlleenKijkenTest, DeAndereWerkplekSchrijftTerwijlHetBankboekOpenStaat)
{
    auto* bank = qobject_cast<frmBankboekOvz*>(menu("mnuBankboek", "frmBankboekOvz"));
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->DBGrid1->isVisible());
    bank->DBGrid1->setFocus();
    QTest::keyClick(bank->DBGrid1, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(bank->DBGrid1->Huidige_Rij(), 19999);

    QByteArray afschrift;
    for (int i = 1; i <= 20; ++i)
        afschrift += "\"0001234567\",\"EUR\",\"201301" + QByteArray::number(10 + i) + "\",\"D\",\"" +
                     QByteArray::number(i) + ".25\",\"\",\"WINKEL " + QByteArray::number(i) +
                     "\",\"\",\"\",\"BOODSCHAPPEN\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    QFile bestand(pad(QStringLiteral("afschrift.csv")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(afschrift);
    bestand.close();

    {
        TweedeWerkplek tweede(Init::Pad_Van_Administratie(1));

        auto* debiteur = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
        ASSERT_NE(debiteur, nullptr);
        debiteur->Zet_Tag(QStringLiteral("0"));
        debiteur->Zetten("txtNaam", QString());
        debiteur->Zetten("txtSysteem", QStringLiteral("Debiteuren"));
        debiteur->Zetten("txtRol", QStringLiteral("0"));
        debiteur->Tonen();
        debiteur->txtNummer->setText(QStringLiteral("5000"));
        debiteur->txtNaam->setText(QStringLiteral("Nieuwe klant"));
        debiteur->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();

        Factuuroverzicht* verkoop = openen(QStringLiteral("V"));
        ASSERT_NE(verkoop, nullptr);
        goedeRegel(verkoop);
        verkoop->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();

        meldingen.invoerAntwoorden << QStringLiteral("1");
        EXPECT_EQ(Import::Importeren(*Import::Formaat_Van(QStringLiteral("mnuRabobankMut")), bestand.fileName()).gelezen,
                  20);
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
    }
    EXPECT_EQ(tel(db(), QStringLiteral("tblRelatie"), QStringLiteral("Nummer = 5000 AND Rol = 0")), 1);
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'V' AND Boekstuknr = 20120010")), 1);
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'B' AND Omschrijving LIKE 'WINKEL%'")),
              20);
}

}  // namespace
