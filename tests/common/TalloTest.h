// Base fixture: every test gets its own program folder (TALLO_MAP), fresh
// global state, the UI texts, a scripted message handler and a recorder of
// the reports printed.
#pragma once

#include "common/GescripteMeldingen.h"
#include "common/OpgenomenRapporten.h"
#include "common/QtPrinten.h"

#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TalloTest : public ::testing::Test {
public:
    // Every row of a query, its columns joined by "|".
    static QStringList rijen(const Database& db, const QString& sql, const QVariantList& waarden = {});
    // The same on the current administration's database.
    static QStringList rijen(const QString& sql, const QVariantList& waarden = {});
    // The number of rows of a table that meet a condition.
    static int tel(const Database& db, const QString& tabel, const QString& waar = QStringLiteral("1 = 1"),
                   const QVariantList& waarden = {});
    // Damage as a disk or a copy does it to a few pages: the middle pages of
    // the b-tree of tabel in the closed database file overwritten with
    // other bytes, the header and the schema left whole. The table must span
    // more than one page. Returns the file's content after.
    static QByteArray Paginas_Beschadigen(const QString& bestand, const QString& tabel);
    // Damage to the free list (the pages a write takes next) of the closed
    // database file, whose first trunk page must list two leaves or more;
    // tabel names a page in use, its root. Returns the file's content after.
    enum class Vrije_Lijst_Schade {
        Stam_Overschreven,    // the first trunk page overwritten with other bytes
        Kop_Naar_Tabel,       // the header names the root of tabel as the first trunk page
        Blad_Naar_Tabel,      // the first trunk page lists the root of tabel as a leaf
        Blad_Tweemaal,        // the first trunk page lists its first leaf twice
        Blad_Buiten_Bestand,  // a leaf past the last page of the file
        Aantal_Te_Groot,      // the header counts one free page more than the list holds
    };
    static QByteArray Vrije_Lijst_Beschadigen(const QString& bestand, const QString& tabel, Vrije_Lijst_Schade schade);

protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder of this test, without a closing separator.
    QString map() const { return map_.path(); }
    QString pad(const QString& naam) const;

    // Sets the folders as start-up does with an empty settings file and
    // creates them, with the main database and the template.
    void Mappen_En_Hoofddatabase();
    // Adds administration n to the main database, makes its file from the
    // template and opens and upgrades it as the current administration.
    void Administratie_Maken(int nummer, const QString& naam);
    // Runs the deferred deletions of closed windows.
    static void Verwerken();
    // The key of administration n's row in the main database.
    static int relatieId(int nummer);
    // The new-administration form, once it opens: a number and a name
    // typed, and saved.
    void nieuweAdministratie(const QString& nummer, const QString& naam);


    GescripteMeldingen meldingen;
    // The reports printed, instead of the print preview.
    OpgenomenRapporten rapporten;

private:
    QTemporaryDir map_;
    int wachttijd_ = 0;  // restored after a test that shortens the busy time-out
};
