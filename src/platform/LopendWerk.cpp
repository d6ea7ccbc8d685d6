#include "platform/LopendWerk.h"

#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// The work under way, the oldest first.
std::vector<LopendWerk*>& lopend()
{
    static std::vector<LopendWerk*> lijst;
    return lijst;
}

// What waits for all work to have stopped; while it waits, new work is
// asked to stop as well.
std::vector<std::function<void()>>& daarna()
{
    static std::vector<std::function<void()>> lijst;
    return lijst;
}

// How many turns of work under way lie on the stack below what runs now.
int tussendoor = 0;

void daarnaUitvoeren()
{
    if (!lopend().empty())
        return;  // new work began meanwhile: it ends this call again
    const std::vector<std::function<void()>> lijst = std::exchange(daarna(), {});
    for (const auto& wat : lijst)
        wat();
}

}  // namespace

// Sees every close of a window before the window does: a window whose work
// is under way stays, its work is asked to stop, and it closes once the work
// has ended. A dialog's Escape and its accept and reject close it through
// the same event.
class LopendWerkFilter : public QObject {
public:
    static void Installeren()
    {
        static LopendWerkFilter* filter = nullptr;
        if (filter || !QCoreApplication::instance())
            return;
        filter = new LopendWerkFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() != QEvent::Close || lopend().empty() || !object->isWidgetType())
            return false;
        bool bezig = false;
        for (LopendWerk* werk : lopend()) {
            if (werk->venster_ != object)
                continue;
            bezig = true;
            werk->sluiten_ = true;
            werk->Stoppen();
        }
        if (!bezig)
            return false;
        gebeurtenis->ignore();
        return true;
    }

private:
    using QObject::QObject;
};

LopendWerk::LopendWerk(QString omschrijving, QWidget* venster, std::function<void()> afbreken)
    : omschrijving_(std::move(omschrijving)), venster_(venster), afbreken_(std::move(afbreken))
{
    LopendWerkFilter::Installeren();
    lopend().push_back(this);
    // The program waits to end: what starts now stops at once.
    if (!daarna().empty())
        Stoppen();
}

LopendWerk::~LopendWerk()
{
    std::erase(lopend(), this);
    // Other work in the same window carries the close on.
    if (sluiten_ && venster_ && Bezig(venster_)) {
        for (LopendWerk* werk : lopend())
            if (werk->venster_ == venster_)
                werk->sluiten_ = true;
    } else if (sluiten_ && venster_) {
        // After the handler that ran the work has put its window in order.
        QTimer::singleShot(0, venster_, [venster = venster_] {
            if (venster)
                Vensters::Ontladen(venster);
        });
    }
    if (lopend().empty() && !daarna().empty() && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), daarnaUitvoeren);
}

void LopendWerk::Stoppen()
{
    if (afbreken_)
        afbreken_();
}

bool LopendWerk::Bezig()
{
    return !lopend().empty();
}

bool LopendWerk::Bezig(const QWidget* venster)
{
    if (!venster)
        return false;
    for (const LopendWerk* werk : lopend())
        if (werk->venster_ == venster)
            return true;
    return false;
}

QString LopendWerk::Omschrijving()
{
    return lopend().empty() ? QString() : lopend().front()->omschrijving_;
}

QString LopendWerk::Melding_Bezig()
{
    return Omschrijving() + QStringLiteral(" is nog bezig. Dit kan pas als het klaar is.");
}

bool LopendWerk::Weigeren(const QString& titel)
{
    if (!Bezig())
        return false;
    // From a turn of the work the message layer shows it without waiting.
    Melding::Toon(Melding_Bezig(), Melding::Stijl::Informatie, Melding::Knoppen::OK, titel);
    return true;
}

void LopendWerk::Gebeurtenissen_Toelaten()
{
    struct Beurt {
        Beurt() { ++tussendoor; }
        ~Beurt() { --tussendoor; }
    } beurt;
    QCoreApplication::processEvents();
}

bool LopendWerk::Tussendoor()
{
    return tussendoor > 0 && Bezig();
}

void LopendWerk::Alles_Stoppen_En_Dan(std::function<void()> wat)
{
    if (lopend().empty()) {
        wat();
        return;
    }
    daarna().push_back(std::move(wat));
    // Over a copy, should a stop change the list.
    const std::vector<LopendWerk*> lijst = lopend();
    for (LopendWerk* werk : lijst)
        werk->Stoppen();
}

bool LopendWerk::Alles_Stopt()
{
    return !lopend().empty() && !daarna().empty();
}
