// The shipped book of artefacts: every piece fits its page's picture, the pieces follow the
// stages one by one, and what they pay lets a player buy each shop's buildings in turn.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "adventure/Buildings.h"
#include "adventure/Shop.h"
#include "data/GameText.h"
#include "data/Xml.h"
#include "support/Pak.h"

namespace {

struct Piece {
  int page, frame, stage, cost;
};

class BookContentTest : public DataPakTest {
 protected:
  std::vector<Piece> Pieces() {
    std::vector<Piece> out;
    const xml::Doc doc = LoadXml("pak::Data/Map/Book.xml");
    EXPECT_TRUE(doc);
    if (!doc) return out;
    EXPECT_EQ(xml::Name(xml::Root(doc)), "book");
    int page = 0;
    for (const xmlNode* p : xml::Elements(xml::Root(doc))) {
      if (xml::Name(p) != "page") continue;
      ++page;
      int frame = 0;
      for (const xmlNode* piece : xml::Elements(p))
        if (xml::Name(piece) == "piece")
          out.push_back({page, frame++, xml::AttrInt(piece, "stage"), xml::AttrInt(piece, "cost")});
    }
    return out;
  }
};

TEST_F(BookContentTest, PiecesFitTheirPicturesAndFollowTheStagesOneByOne) {
  const int frames[] = {0, 3, 4, 4, 4, 5, 5, 3};  // piece pictures of pages 1 .. 7
  const std::vector<Piece> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 28u);
  int stage = 2;  // winning stage 1 finds the first piece
  for (const Piece& p : pieces) {
    ASSERT_LE(p.page, 7);
    EXPECT_LT(p.frame, frames[p.page]) << "page " << p.page;
    EXPECT_EQ(p.stage, stage++);
    EXPECT_GT(p.cost, 0);
  }
}

TEST_F(BookContentTest, PiecesAlonePayForEachShopInTurn) {
  GameText.Load(LanguageFolder + "Text.xml");
  CreateBuildings();
  CreateShops();
  std::vector<int> pay;
  for (const Piece& p : Pieces()) pay.push_back(p.cost);
  ASSERT_EQ(pay.size(), 28u);
  // Coins in hand after n pieces, a new player's 100 included.
  std::vector<int> inHand(pay.size() + 1, 100);
  for (size_t n = 0; n < pay.size(); ++n) inHand[n + 1] = inHand[n] + pay[n];

  int prices = 0;
  size_t shop = 0;
  for (const ShopRef& s : ShopList) {
    ++shop;
    for (const auto& item : s->Items) prices += item->Building->Cost;
    size_t after = 0;
    while (after < inHand.size() && inHand[after] < prices) ++after;
    ASSERT_LT(after, inHand.size()) << "shop " << shop << " is never paid for";
    // The shops open up spread over the adventure, not all at its end.
    EXPECT_LE(after, 7 * shop + 2) << "shop " << shop;
  }
  EXPECT_EQ(prices, 80600);
  ShopList.clear();
  FreeBuildings();
}

}  // namespace
