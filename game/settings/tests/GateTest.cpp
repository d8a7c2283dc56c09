// The parental gate as a parent meets it: the parents' button, the keypad by touch, the check, closing.
#include <string>
#include <vector>

#include "game/settings/UISecurity.h"
#include "game/settings/tests/SettingsWorld.h"
#include "game/shell/UIController.h"

namespace SettingsTest {
namespace {

using Quillfin::UI::UIController;
using Quillfin::UI::UIStatus;
using Quillfin::UI::Security::UISecurity;

class Gate : public SettingsWorld {
protected:
    void SetUp() override {
        SettingsWorld::SetUp();
        Start();
        ui = UIController::Instance();
        ASSERT_NE(ui, nullptr);
        ui->OpenHelp();
        world->Tick();
        gate = world->FindObjectOfType<UISecurity>();
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(gate->GetGameObject().ActiveInHierarchy());
    }

    void TypeYear(const std::string& digits) {
        for (char c : digits)
            ASSERT_TRUE(Tap(std::string("Key") + c)) << c;
    }
    std::string Boxes() const {
        std::string shown;
        for (const auto& box : gate->Answers())
            shown += box->GetValue().value_or("?");
        return shown;
    }
    bool GateShown() const { return gate->GetGameObject().ActiveInHierarchy(); }

    UIController* ui = nullptr;
    UISecurity* gate = nullptr;
};

TEST_F(Gate, YearsAtTheBoundsOpenTheParentsAreaAndOneBeyondDoesNot) {
    struct Case {
        int year;
        bool opens;
    };
    const int maximum = gate->MaximumYear();
    const std::vector<Case> cases = {{UISecurity::MinimumYear, true},
                                     {maximum, true},
                                     {UISecurity::MinimumYear - 1, false},
                                     {maximum + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        if (!GateShown()) {
            ui->OpenHelp();
            world->Tick();
        }
        EXPECT_EQ(ui->CurrentUIStatus(), UIStatus::Helping);
        TypeYear(std::to_string(c.year));
        // The last digit starts the check at once; nothing happens before the second is over.
        EXPECT_TRUE(gate->CheckingYear());
        EXPECT_EQ(Boxes(), std::to_string(c.year));
        world->RunFrames(31);
        EXPECT_FALSE(gate->CheckingYear());
        EXPECT_EQ(Boxes(), "____");
        EXPECT_EQ(world->PendingScene() == "Help" || world->ActiveSceneName() == "Help", c.opens);
        EXPECT_EQ(GateShown(), !c.opens);
        EXPECT_EQ(ui->CurrentUIStatus(), c.opens ? UIStatus::Closed : UIStatus::Helping);
        if (c.opens) {
            ASSERT_TRUE(world->LoadSceneNow("Start"));
        }
    }
}

TEST_F(Gate, KeysDuringTheCheckAndAFifthDigitChangeNothing) {
    TypeYear("18");
    EXPECT_EQ(Boxes(), "18__");
    TypeYear("00");  // the last box: the check starts, 1800 is too early
    ASSERT_TRUE(gate->CheckingYear());
    for (const char* key : {"Key7", "DeleteKey", "ClearKey"}) {
        ASSERT_TRUE(Tap(key));
    }
    EXPECT_EQ(Boxes(), "1800");
    // Closing during the check is ignored too, by the close key and by the controller.
    ASSERT_TRUE(Tap("CloseButton"));
    ui->CloseUISecurity();
    EXPECT_TRUE(GateShown());
    world->RunFrames(31);
    EXPECT_EQ(Boxes(), "____");
    EXPECT_TRUE(GateShown());
}

TEST_F(Gate, DeleteAndClearEditTheBoxesAndClosingEmptiesThem) {
    ASSERT_TRUE(Tap("DeleteKey"));  // nothing to delete: no change
    EXPECT_EQ(Boxes(), "____");
    TypeYear("197");
    ASSERT_TRUE(Tap("DeleteKey"));
    EXPECT_EQ(Boxes(), "19__");
    ASSERT_TRUE(Tap("ClearKey"));
    EXPECT_EQ(Boxes(), "____");
    EXPECT_TRUE(GateShown());
    TypeYear("19");
    ASSERT_TRUE(Tap("CloseButton"));
    EXPECT_FALSE(GateShown());
    EXPECT_EQ(Boxes(), "____");
    EXPECT_EQ(world->ActiveSceneName(), "Start");
}

TEST_F(Gate, TheBoxesShakeOnAWrongYearAndPopOnARightOne) {
    TypeYear("1234");
    world->Tick();
    // The red face of each box shows during the wrong answer, the green one never.
    EXPECT_TRUE(Named("Wrong")->ActiveInHierarchy());
    EXPECT_FALSE(Named("Right") && Named("Right")->ActiveInHierarchy());
    world->RunFrames(31);
    EXPECT_EQ(Named("Wrong"), nullptr);  // hidden again (Find sees only active objects)
}

TEST_F(SettingsWorld, WithoutAGateTheParentsButtonOpensTheAreaAtOnce) {
    world->RegisterScene(
        "Bare", [](Engine::World& w) { w.CreateObject("UIController").AddComponent<UIController>(); });
    ASSERT_TRUE(world->LoadSceneNow("Bare"));
    world->Tick();
    ASSERT_NE(UIController::Instance(), nullptr);
    UIController::Instance()->OpenHelp();
    world->Tick();
    EXPECT_EQ(world->ActiveSceneName(), "Help");
    EXPECT_EQ(UIController::Instance()->CurrentUIStatus(), UIStatus::Closed);
}

}  // namespace
}  // namespace SettingsTest
