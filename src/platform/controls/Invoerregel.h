// The Enter key of an entry row: each field has its check and what follows
// when the check passes (the focus to the next field, or for the last field
// the row's own completion). Enter with Shift, Ctrl or Alt held does nothing,
// and neither does a check that fails (it has told the user and kept the
// focus where it wants it).
//
//   Invoerregel rij;
//   rij.Veld(txtBedraginclBTW, [this] { return Controleer_BedragInclBTW(); }, cboGrootboekrekening);
//   rij.Veld(txtBTWBedrag, [this] { return Controleer_BedragBTW(); }, [this] { Toevoegen(); });
//
// A field keeps its own KeyDown handlers; they run as well.
#pragma once

#include "platform/controls/Toetsen.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// A QObject only to own the connections: they go with it.
class Invoerregel : public QObject {
public:
    using Controle = std::function<bool()>;
    using Vervolg = std::function<void()>;

    explicit Invoerregel(QObject* ouder = nullptr) : QObject(ouder) {}

    // An empty check always passes.
    template <typename Besturing>
    void Veld(Besturing* veld, Controle controle, Vervolg vervolg)
    {
        connect(veld, &Besturing::KeyDown, this,
                [controle = std::move(controle), vervolg = std::move(vervolg)](int& KeyCode, int Shift) {
                    if (!Toets::Is_Enter(KeyCode, Shift))
                        return;
                    if (controle && !controle())
                        return;
                    if (vervolg)
                        vervolg();
                });
    }

    template <typename Besturing>
    void Veld(Besturing* veld, Controle controle, QWidget* volgende)
    {
        Veld(veld, std::move(controle), Vervolg([volgende = QPointer<QWidget>(volgende)] {
                 if (volgende)
                     volgende->setFocus(Qt::TabFocusReason);
             }));
    }
};
