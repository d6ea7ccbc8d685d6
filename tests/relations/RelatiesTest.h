// Fixture of the relation forms: administration 1 "Een" is current, the
// clock stands on 5 March 2013, and relations are added straight into its
// file.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Formulier.h"
#include "platform/Vensters.h"
#include "relations/Relaties.h"
#include "relations/frmRelatie.h"
#include "relations/frmRelatieOvz.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Each test starts with an empty administration 1 and no remembered overview row; the helpers
// below create rows and open windows the way the application does.
class RelatiesTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        // Dates the code takes from this clock come out as 5 March 2013, as the print request test
        // expects.
        Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)); });
        // With -1 no row is remembered from an earlier test; several tests check the value the
        // overview sets here.
        Init::Rij_Relatie = -1;
    }

    void TearDown() override
    {
        // Undoes the fixed clock of SetUp before the base teardown runs.
        Init::Klok_Zetten({});
        TalloTest::TearDown();
    }

    // A debtor (0) or creditor (1) of the current administration; its id.
    static int relatie(int rol, int nummer, const QString& naam, const QVariant& bank = QVariant())
    {
        // A missing bank value is bound as a Double-typed null, so the column gets NULL rather
        // than a value of unknown type.
        QSqlQuery query = Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) VALUES (?, ?, ?, ?, ?)"),
            {nummer, naam, rol, Init::Klantnr, bank.isValid() ? bank : QVariant(QMetaType(QMetaType::Double))});
        return query.lastInsertId().toInt();
    }


    // Returns rows of one role, ordered by number and joined as "Nummer|Naam", for example "10|A".
    // The query has no Klantnr filter.
    static QStringList relaties(int rol)
    {
        return rijen(Init::Database_Administratie,
                     QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = ? ORDER BY Nummer"), {rol});
    }

    // The entry form as the overview opens it: modeless.
    static frmRelatie* formulier(int rol, const QString& tag, const QString& systeem, const Zoekvraag& sql = {})
    {
        auto* f = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
        f->Zet_Tag(tag);
        f->Zetten("txtNaam", QString());
        f->Zetten("txtSysteem", systeem);
        f->Zetten("txtRol", QString::number(rol));
        // The overview passes its own query here; the edit test checks that the two match.
        f->txtSql = sql;
        f->Tonen();
        return f;
    }

    // The overview as the menu opens it.
    static frmRelatieOvz* overzicht(int rol)
    {
        // Indexed by role digit. Row 2 is empty because no role 2 is opened. Each row holds the
        // tag and the txtSysteem word.
        const char* woorden[][2] = {{"Debiteuren", "Debiteuren"}, {"Crediteuren", "Crediteuren"},
                                    {"", ""}, {"Administratie", "Administraties"}};
        // Unloading and then processing pending events makes each call build a fresh overview
        // instead of reusing the one from a previous role.
        Vensters::Ontladen(QStringLiteral("frmRelatieOvz"));
        Verwerken();
        auto* o = Vensters::Laden<frmRelatieOvz>(QStringLiteral("frmRelatieOvz"));
        o->Zet_Tag(QLatin1String(woorden[rol][0]));
        o->Zetten("txtSysteem", QLatin1String(woorden[rol][1]));
        o->Zetten("txtRol", QString::number(rol));
        // An empty Zoekvraag lets the overview load its default query for the role set just above.
        o->Vernieuwen(Zoekvraag{});
        o->Tonen();
        return o;
    }

    // The list of loaded windows holds non-const pointers, hence the const_cast for the lookup.
    static bool geladen(const QWidget* venster) { return Vensters::Geladen().contains(const_cast<QWidget*>(venster)); }
};
