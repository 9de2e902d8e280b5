/*
 * Gives the order tests a common base: a way to build order messages, two ways to run them, and
 * recorders that show what an order did to the map view, screen and panels. A test encodes a body
 * with orderMessage, passes it to execute or executeReplayed, then reads the shared state and the
 * recorders.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "rules/map/marks/combat_hex_mark.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/replay/turn_script.h"
#include "rules/records/battle_record.h"
#include "rules/records/order_body_codec.h"
#include "session/network_session.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {

// An order message as the session builds it for a local game.
template <typename Body>
std::vector<uint8_t> orderMessage(int16_t code, const Body& body) {
  // Makes room for the header first, so the span below covers real bytes and the body lands
  // straight after it.
  std::vector<uint8_t> message(kNetworkHeaderBytes);
  writeNetworkMessageHeader({.type = code}, std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  const std::vector<uint8_t> bytes = encodeOrderBody(body);
  message.insert(message.end(), bytes.begin(), bytes.end());
  return message;
}

// The small scenario, an offline session and every seam recorded; the
// pipeline, script and replay states start as at start-up.
class OrderTest : public DerivedStateTest {
protected:
  void SetUp() override {
    DerivedStateTest::SetUp();
    constructNetworkSession({});
    resetOrderRoad();
  }
  void TearDown() override {
    resetOrderRoad();
    DerivedStateTest::TearDown();
  }

  // Runs at both ends of a test, since this state is shared and would otherwise carry over into
  // the next one.
  static void resetOrderRoad() {
    currentOrderState() = {};
    turnScriptState() = {};
    replayState() = {};
    resetBattleState();
    forgetCombatHexMark();
  }

  static int16_t execute(const std::vector<uint8_t>& message) { return executeOrder(message); }

  // The mark must be set again before each replayed order, because executing an order clears it.
  static int16_t executeReplayed(const std::vector<uint8_t>& message) {
    setExecutingRecordedOrder();
    return executeOrder(message);
  }

  // gtest builds a new fixture object for each test, so calls recorded by one test do not show up
  // in another.
  RecordingMapView view;
  RecordingScreen screen;
  RecordingGamePanels panels;
  ScriptedComputerOpponent computer;
};

}  // namespace vostrel::test
