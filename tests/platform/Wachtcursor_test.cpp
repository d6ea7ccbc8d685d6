#include "common/TalloTest.h"

#include "platform/Wachtcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class WachtcursorTest : public TalloTest {};

// The busy cursor stands while the work runs and the cursor before it
// comes back after, also when one wait lies within another.
TEST_F(WachtcursorTest, StaatTijdensHetWerkEnGaatDaarna)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        const Wachtcursor buiten;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        {
            const Wachtcursor binnen;
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
