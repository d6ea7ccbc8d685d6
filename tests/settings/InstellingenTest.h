// Fixture of the settings lists: administration 1 "Een" is current with
// known VAT codes, journal numbers and bank descriptions, the main window
// is loaded so that its menu commands open the overviews, and helpers type
// into the forms.
#pragma once

#include "common/TalloTest.h"

#include "core/Init.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>

class InstellingenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        for (const char* sql : {"DELETE FROM tblBTW", "DELETE FROM tblDagboeknummer", "DELETE FROM tblOmschrijving"})
            db().uitvoeren(QLatin1String(sql));
        Init::Rij_BTW = -1;
        Init::Rij_Dagboek = -1;
        Init::Rij_OmschrijvingBank = -1;
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
    }

    static const Database& db() { return Init::Database_Administratie; }

    // A VAT code; categorie -1 is one the user added.
    static int btw(const QString& code, double pct, const QString& omschrijving, int categorie)
    {
        return db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, "
                                             "BTWCode_TALLO) VALUES (?, ?, ?, ?, ?)"),
                              {pct, omschrijving, code, Init::Klantnr, categorie})
            .lastInsertId()
            .toInt();
    }

    // Chooses a menu command and returns the window it opened.
    template <typename T>
    T* kies(const char* item, const char* venster)
    {
        hoofd->Menu(QLatin1String(item))->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<T*>(Vensters::Zoeken(QLatin1String(venster)));
        if (w)
            QApplication::setActiveWindow(w->window());
        return w;
    }

    template <typename T>
    static T* gevonden(const char* naam)
    {
        return qobject_cast<T*>(Vensters::Zoeken(QLatin1String(naam)));
    }

    // One field of every row of the grid, top to bottom.
    static QStringList kolom(Grid* grid, const char* veld)
    {
        QStringList lijst;
        for (int rij = 0; rij < grid->Aantal_Rijen(); ++rij)
            lijst << grid->Tekst(rij, QLatin1String(veld));
        return lijst;
    }

    static void typen(QWidget* veld, const QString& tekst)
    {
        QApplication::setActiveWindow(veld->window());
        veld->setFocus();
        QTest::keyClicks(veld, tekst);
    }

    static void overtypen(Tekstvak* veld, const QString& tekst)
    {
        veld->clear();
        typen(veld, tekst);
    }

    static void enter(QWidget* veld)
    {
        QApplication::setActiveWindow(veld->window());
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_Return);
    }

    static bool geladen(const char* naam) { return Vensters::Zoeken(QLatin1String(naam)) != nullptr; }

    MDIHoofd* hoofd = nullptr;
};
