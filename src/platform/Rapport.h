// The report engine: prints a report from a template of the report folder.
//
// A window that prints fills a Verzoek afresh for every print and hands it
// to Afdrukken:
//
//   Rapport::Verzoek verzoek;
//   verzoek.map = Init::Map_Overzichten;
//   verzoek.sjabloon = QStringLiteral("debiteuren.rpt");
//   verzoek.titel = windowTitle();
//   verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), Relatie::Naam_Administratie(Init::Klantnr)}};
//   verzoek.selectie = QStringLiteral("{tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=%1").arg(Init::Klantnr);
//   verzoek.database = &Init::Database_Administratie;
//   verzoek.datum = Init::Vandaag();
//   Rapport::Afdrukken(verzoek, this);
//
// The engine reads the template (see RapportSjabloon.h), translates the
// selection into bound SQL (RapportSelectie.h), reads the rows from the
// database given, makes up the pages and shows them in the print preview,
// from which the user prints or saves a PDF. Formula values are values: an
// administration name with a quote in it prints as it is.
//
// A subsystem contributes the standard text of each of its templates with a
// static initialiser; the engine writes it into the report folder when the
// file is missing there, so the user can adjust it:
//
//   const bool geregistreerd = Rapport::Standaardsjabloon_Registreren(
//       QStringLiteral("debiteuren.rpt"), R"({ "titel": "Debiteuren", ... })");
//
// A template reads a table of the database, or a query that the program
// registers under a name (Bron_Registreren); a template cannot carry SQL of
// its own. A registered query marks with {selectie} where the record
// selection goes, and names its tables without aliases, so that the
// selection's {tabel.kolom} fields resolve in it:
//
//   Rapport::Bron_Registreren(QStringLiteral("debiteurenovz"),
//       QStringLiteral("SELECT tblRelatie.Nummer, tblRelatie.Naam, tblKop.Datum, ... "
//                      "FROM tblRelatie JOIN tblKop ON ... WHERE {selectie}"));
//
// Tests install their own Weergave to record the requests and render the
// documents headless.
#pragma once

#include "platform/RapportDocument.h"
#include "platform/RapportSjabloon.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Database;
class QWidget;

namespace Rapport {

struct Verzoek {
    QString map;       // the report folder
    QString sjabloon;  // the template's file name in it, e.g. "debiteuren.rpt"
    QString titel;     // the title of the preview window
    QList<Formule> formules;
    QString selectie;  // the record selection; "" prints every row of the source
    // The database the rows are read from; may stay empty for a template
    // without a data source.
    const Database* database = nullptr;
    // The date in the page header: the program's today (Init::Vandaag()).
    QDate datum;

    // The template's full path.
    QString Pad() const;
    bool operator==(const Verzoek&) const = default;
};

// Makes the report and shows it through the Weergave. A missing or broken
// template, a selection outside the grammar or a failing read is told to the
// user (Melding) and gives false.
bool Afdrukken(const Verzoek& verzoek, QWidget* eigenaar = nullptr);

// Makes the report without showing it; nullptr with the message in fout on
// a fault.
std::shared_ptr<Document> Maken(const Verzoek& verzoek, QString& fout);

// What happens with a report that has been made; the default shows the
// print preview.
class Weergave {
public:
    virtual ~Weergave() = default;
    virtual void tonen(const Verzoek& verzoek, std::shared_ptr<Document> document, QWidget* eigenaar) = 0;
};
// Installs another Weergave (nullptr restores the preview). The caller keeps
// ownership and uninstalls it before it goes away.
void Weergave_Installeren(Weergave* weergave);

// ---- what the subsystems contribute ----

// The standard text of a template under its file name. Returns true, for use
// in a static initialiser; a later registration of a name replaces it.
bool Standaardsjabloon_Registreren(const QString& naam, const QByteArray& json);
// Names an earlier standard text of a template by its SHA-256 (hex): a file
// of the report folder that still holds exactly that text is the program's
// own, unchanged, and is replaced by the present standard text when it is
// read or when the folder is completed. A file the user has changed (other
// bytes) is left alone. Returns true, for use in a static initialiser.
bool Verouderd_Standaardsjabloon(const QString& naam, const QString& sha256);
// The registered text, empty when none is registered under that name.
QByteArray Standaardsjabloon(const QString& naam);
QStringList Standaardsjablonen();
// Writes every registered template that the folder lacks or holds in an
// earlier standard text; any other file is left alone. False when one could
// not be written.
bool Standaardsjablonen_Schrijven(const QString& map);

// A query the templates can name as their data source.
bool Bron_Registreren(const QString& naam, const QString& sql);

}  // namespace Rapport
