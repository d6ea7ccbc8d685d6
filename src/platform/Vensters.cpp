/*
 * Keeps two process-wide lists in function-local statics: the factories by name, and the loaded
 * forms as guarded pointers in load order. Laden first asks Zoeken for a loaded form and only then
 * calls the factory. Ontladen marks a form with the _ontladen property and defers its deletion, so
 * its pointer stays valid until the event loop runs, and every lookup skips marked forms. Pointers
 * turn null once their form is deleted, and opruimen drops them before each walk.
 */
#include "platform/Vensters.h"

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>

namespace Vensters {
namespace {

QHash<QString, Fabriek>& fabrieken()
{
    static QHash<QString, Fabriek> lijst;
    return lijst;
}

QList<QPointer<QWidget>>& geladen()
{
    static QList<QPointer<QWidget>> lijst;
    return lijst;
}

void opruimen()
{
    // Runs before each walk over the list, so the loops never dereference a form that has already
    // been deleted.
    geladen().removeIf([](const QPointer<QWidget>& venster) { return venster.isNull(); });
}

}  // namespace

bool Registreren(const QString& naam, Fabriek fabriek)
{
    fabrieken().insert(naam, std::move(fabriek));
    return true;
}

bool Geregistreerd(const QString& naam)
{
    return fabrieken().contains(naam);
}

QWidget* Zoeken(const QString& naam)
{
    opruimen();
    for (const QPointer<QWidget>& venster : geladen()) {
        // A form that was closed but not yet deleted still has a live pointer; the property keeps
        // it from being found and handed out again.
        if (venster->objectName() == naam && !venster->property("_ontladen").toBool())
            return venster;
    }
    return nullptr;
}

QWidget* Laden(const QString& naam)
{
    if (QWidget* venster = Zoeken(naam))
        return venster;
    const auto fabriek = fabrieken().constFind(naam);
    if (fabriek == fabrieken().constEnd())
        return nullptr;
    // A factory that returns null leaves nothing in the loaded list, so the next Laden asks it
    // again.
    QWidget* venster = (*fabriek)();
    if (!venster)
        return nullptr;
    venster->setObjectName(naam);
    geladen().append(venster);
    return venster;
}

QList<QWidget*> Geladen()
{
    opruimen();
    QList<QWidget*> lijst;
    for (const QPointer<QWidget>& venster : geladen()) {
        if (!venster->property("_ontladen").toBool())
            lijst.append(venster);
    }
    return lijst;
}

bool Ontladen(QWidget* venster)
{
    if (!venster || venster->property("_ontladen").toBool())
        return true;
    // A child window of the main window closes through its frame.
    QWidget* rand = venster;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget()))
        rand = sub;
    // close() is false when the form ignores its close event; nothing is marked then, so the form
    // stays loaded and findable.
    if (!rand->close())
        return false;
    venster->setProperty("_ontladen", true);
    rand->deleteLater();
    return true;
}

bool Ontladen(const QString& naam)
{
    QWidget* venster = Zoeken(naam);
    return venster ? Ontladen(venster) : true;
}

QWidget* Nieuw_Laden(const QString& naam)
{
    return Ontladen(naam) ? Laden(naam) : nullptr;
}

void Alle_Verwijderen()
{
    for (QWidget* venster : Geladen()) {
        venster->setProperty("_ontladen", true);
        venster->hide();
        venster->deleteLater();
    }
}

void Melden(const char* methode, const QString& waarde)
{
    // Built as methode followed by (QString) and normalised, so indexOfMethod finds only the
    // overload that takes one text.
    const QByteArray handtekening = QMetaObject::normalizedSignature((QByteArray(methode) + "(QString)").constData());
    // Copied into guarded pointers first, because an answer may unload or delete other forms while
    // the loop runs.
    QList<QPointer<QWidget>> vensters;
    for (QWidget* venster : Geladen())
        vensters.append(venster);
    for (const QPointer<QWidget>& venster : vensters) {
        // A form closed by an earlier one's answer hears nothing more.
        if (venster.isNull() || venster->property("_ontladen").toBool())
            continue;
        if (venster->metaObject()->indexOfMethod(handtekening.constData()) >= 0)
            QMetaObject::invokeMethod(venster, methode, Q_ARG(QString, waarde));
    }
}

QString Veld(const QWidget* venster, const char* naam)
{
    return venster ? venster->property(naam).toString() : QString();
}

void Zetten(QWidget* venster, const char* naam, const QString& waarde)
{
    if (venster)
        venster->setProperty(naam, waarde);
}

}  // namespace Vensters
