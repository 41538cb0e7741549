/*
 * Covers the manager's table of named channels and the error notices it passes on. One test
 * creates, finds and destroys channels by name and pins the exact refusal texts. The other sends
 * on a channel that was never connected and follows the error from the channel, through the
 * manager, to a subscriber.
 */
#include "net/NetworkManager.h"

#include "ChannelTestSupport.h"

#include "core/QuarnFrameworkException.h"

#include <gtest/gtest.h>

using nettest::TestHelper;
using QuarnFramework::Network::NetworkManager;

TEST(NetworkManager, ChannelNamesAreUniqueAndMisuseIsRefused) {
  NetworkManager m;
  auto helper = std::make_shared<TestHelper>();
  auto first = m.CreateNetworkChannel("Game", helper);
  try {
    m.CreateNetworkChannel("Game", std::make_shared<TestHelper>());
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Already exist network channel 'Game'.");
  }
  EXPECT_EQ(m.GetNetworkChannel("Game"), first);
  EXPECT_EQ(m.NetworkChannelCount(), 1);
  try {
    m.CreateNetworkChannel("X", nullptr);
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Network channel helper is invalid.");
  }
  EXPECT_FALSE(m.DestroyNetworkChannel("Nope"));
  // A refused destroy must leave the table as it was, so the count is still 1 before the real name
  // is given.
  EXPECT_EQ(m.NetworkChannelCount(), 1);
  EXPECT_TRUE(m.DestroyNetworkChannel("Game"));
  EXPECT_FALSE(m.HasNetworkChannel("Game"));
  EXPECT_EQ(m.GetNetworkChannel("Game"), nullptr);
}

TEST(NetworkManager, ReRaisesChannelNoticesWithTheChannel) {
  NetworkManager m;
  auto channel = m.CreateNetworkChannel("Game", std::make_shared<TestHelper>());
  std::vector<std::string> seen;
  int token = m.AddNetworkError([&](QuarnFramework::Network::INetworkManager* sender,
                                    const QuarnFramework::Network::NetworkErrorEventArgs& e) {
    EXPECT_EQ(sender, &m);
    EXPECT_EQ(e.NetworkChannel, channel);
    seen.push_back(e.ErrorMessage);
  });
  channel->Send(std::vector<uint8_t>{1});  // no socket: raised on this thread
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "You must connect first");
  m.RemoveNetworkError(token);
  // This send fails just like the first one, so a list that stays at one entry shows the token
  // really removed the handler.
  channel->Send(std::vector<uint8_t>{1});
  EXPECT_EQ(seen.size(), 1u);
}
