/*
 * Minimises a shown dialog while a guard on its owner is alive, then reads whether it came back,
 * once for a modal and once for an ordinary one.
 */
#include "ui/modal_minimise_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace zandrel {
namespace {

struct Minimised {
    bool modal;
    bool comesBack;
};

class ModalMinimiseGuardTest : public ::testing::TestWithParam<Minimised> {};

// A blocking window minimised comes straight back; an ordinary one may stay down.
TEST_P(ModalMinimiseGuardTest, AWindowThatBlocksTheGameNeverStaysMinimised) {
    QWidget owner;
    ModalMinimiseGuard guard(&owner);
    owner.show();
    QDialog box(&owner);
    box.setModal(GetParam().modal);
    box.show();
    QCoreApplication::processEvents();
    box.setWindowState(Qt::WindowMinimized);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    // It cuts both ways: with comesBack false the box must still be minimised, so a guard
    // restoring every window would fail.
    EXPECT_EQ(!box.isMinimized(), GetParam().comesBack);
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalMinimiseGuardTest,
                         ::testing::Values(Minimised{true, true}, Minimised{false, false}));

}  // namespace
}  // namespace zandrel
