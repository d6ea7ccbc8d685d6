// Fixture for the shell's windows: the splash window takes no time, and the
// main window is loaded the way start-up loads it.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Vensters.h"
#include "shell/MDIHoofd.h"
#include "shell/frmSplash.h"

class HoofdTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        frmSplash::Wachttijd_Zetten(0);
    }

    static MDIHoofd* hoofdLaden() { return Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd")); }

    // A main database that lists administration n with this name; n becomes
    // the current administration.
    void administratieToevoegen(int nummer, const QString& naam)
    {
        if (!Init::Database_Centraal.isOpen())
            Mappen_En_Hoofddatabase();
        if (!Init::Database_Centraal.tabelBestaat(QStringLiteral("tblRelatie")))
            Init::Database_Centraal.uitvoeren(
                QStringLiteral("CREATE TABLE tblRelatie (RelatieId INTEGER PRIMARY KEY AUTOINCREMENT, Nummer INTEGER, "
                               "Naam TEXT COLLATE NOCASE, Rol INTEGER, Klantnr INTEGER)"));
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, 3, 0)"), {nummer, naam});
        Init::Klantnr = nummer;
    }
};
