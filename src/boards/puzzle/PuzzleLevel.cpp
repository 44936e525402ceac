/*
 * Turns level bytes into checked tile records, and readable layouts into the same kind of bytes.
 * Both paths go through CheckTiles, whose steps depend on their order: CheckRecord bounds each
 * group number before CheckGroups sizes and indexes an array by it. On the reading side a fault
 * comes back as text and an empty string means success, while the compiler throws. Putting the
 * records on the board is a separate step, PuzzleStartTiles, which relies on those checks having
 * passed.
 */
#include "boards/puzzle/PuzzleLevel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "boards/puzzle/PuzzleBoard.h"

namespace {

constexpr int MAX_GROUP = 255;

std::string Tile(size_t i) {
  return "tile " + std::to_string(i + 1) + ": ";
}

std::string Outside(const char* what, int value, int lo, int hi) {
  return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
         ".." + std::to_string(hi);
}

std::string CheckRecord(const PuzzleTileRecord& r) {
  if (r.image < 1 || r.image > 3) return Outside("kind", r.image, 1, 3);
  if (r.frame < 0 || r.frame >= PUZZLE_PICTURES)
    return Outside("picture", r.frame, 0, PUZZLE_PICTURES - 1);
  if (r.board < 0 || r.board > 1) return Outside("board", r.board, 0, 1);
  if (r.group < 0 || r.group > MAX_GROUP) return Outside("group", r.group, 0, MAX_GROUP);
  // x and y are the tile's centre, so half a tile must remain to each screen edge.
  if (r.x < TILE_W / 2 || r.x > gfx::SCREEN_W - TILE_W / 2 || r.y < TILE_H / 2 ||
      r.y > gfx::SCREEN_H - TILE_H / 2)
    return "the tile at " + std::to_string(r.x) + ", " + std::to_string(r.y) + " is off the screen";
  return "";
}

// Groups open one after another only while each has a tile: a gap would never open.
std::string CheckGroups(const std::vector<PuzzleTileRecord>& tiles) {
  int last = 0;
  for (const auto& t : tiles) last = std::max(last, t.group);
  std::vector<bool> used(last + 1, false);
  for (const auto& t : tiles) used[t.group] = true;
  // With tiles in groups 0 and 2, last is 2 and slot 1 stays false, so group 1 is reported.
  for (int g = 0; g <= last; g++)
    if (!used[g]) return "no tile in group " + std::to_string(g) + " of 0.." + std::to_string(last);
  return "";
}

// A covered tile is freed by finishing a tile less than 65 pixels away while both are open,
// so only by a tile of its own group; a tile so freed frees its neighbours in turn. Lightning
// is a chance bonus that may never come, so it is not counted on.
std::string CheckCovers(const std::vector<PuzzleTileRecord>& tiles) {
  // Cells of the layout grid lie 50 apart across and 54 down, both under 65, but a diagonal is
  // hypot(50, 54), about 73.6. Only side neighbours therefore free each other there.
  auto near = [](const PuzzleTileRecord& a, const PuzzleTileRecord& b) {
    return a.group == b.group && std::hypot(a.x - b.x, a.y - b.y) < 65;
  };
  std::vector<bool> free(tiles.size());
  for (size_t i = 0; i < tiles.size(); i++) free[i] = tiles[i].board == 0;
  // Passes repeat because a tile freed late in one pass may free an earlier one in the next. Every
  // pass but the last frees at least one tile, so the loop must end.
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < tiles.size(); i++)
      for (size_t j = 0; j < tiles.size() && !free[i]; j++)
        if (free[j] && near(tiles[i], tiles[j])) free[i] = grew = true;
  }
  for (size_t i = 0; i < tiles.size(); i++)
    if (!free[i])
      return Tile(i) + "the covered tile at " + std::to_string(tiles[i].x) + ", " +
             std::to_string(tiles[i].y) + " has no neighbour of its group to free it";
  return "";
}

// Everything a level needs to be won: good records, groups without a gap, and every covered
// tile freed in time. The reader and the compiler refuse the same levels.
std::string CheckTiles(const std::vector<PuzzleTileRecord>& tiles) {
  if (tiles.empty()) return "the level has no tiles";
  for (size_t i = 0; i < tiles.size(); i++) {
    const std::string bad = CheckRecord(tiles[i]);
    if (!bad.empty()) return Tile(i) + bad;
  }
  const std::string gap = CheckGroups(tiles);
  return gap.empty() ? CheckCovers(tiles) : gap;
}

}  // namespace

std::string PuzzleReadTiles(io::Stream& in, std::vector<PuzzleTileRecord>& tiles) {
  // Counted from the current position, so a stream already partly read is measured by what
  // remains: 72 bytes are three records, 70 are refused.
  const int64_t size = in.Size() - in.Pos();
  if (size <= 0) return "the file is empty";
  if (size % PUZZLE_RECORD != 0)
    return "its " + std::to_string(size) + " bytes are not a whole number of " +
           std::to_string(PUZZLE_RECORD) + "-byte records";
  std::vector<PuzzleTileRecord> read;
  for (int64_t n = size / PUZZLE_RECORD; n > 0; n--) {
    PuzzleTileRecord r;
    // The order of these reads is the file format. CompilePuzzleLevel writes the six values in the
    // same order, so the two must change together.
    r.image = in.ReadInt();
    r.x = in.ReadInt();
    r.y = in.ReadInt();
    r.frame = in.ReadInt();
    r.board = in.ReadInt();
    r.group = in.ReadInt();
    read.push_back(r);
  }
  // Failure is tested once for all the reads, before their values are checked or handed on.
  if (in.Failed()) return "the file could not be read";
  const std::string bad = CheckTiles(read);
  if (!bad.empty()) return bad;
  // The caller's list is replaced only here, so a refused file leaves it as it was.
  tiles = std::move(read);
  return "";
}

void PuzzleStartTiles(const std::vector<PuzzleTileRecord>& tiles, int interval) {
  // The interval must already fit 16 bits, as ReadSpawnTime ensures; the narrowing casts below
  // keep their values because CheckRecord has limited each field.
  PuzzleSpawnTime = static_cast<uint16_t>(interval);
  for (const PuzzleTileRecord& t : tiles)
    TTile::Create(static_cast<uint8_t>(t.image), t.x, t.y, static_cast<uint8_t>(t.frame),
                  static_cast<uint8_t>(t.board), static_cast<uint8_t>(t.group));
}

// Takes what follows the last slash of either kind and drops the last extension, so
// "Puzzle/12.dat" gives "12". A name without a dot is kept whole.
std::string PuzzleTimerKey(const std::string& levelFile) {
  const size_t slash = levelFile.find_last_of("/\\");
  std::string name = slash == std::string::npos ? levelFile : levelFile.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string PuzzleTimerFile(const std::string& levelFile) {
  const size_t slash = levelFile.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : levelFile.substr(0, slash);
  return folder.empty() ? "Timer.ini" : folder + "/Timer.ini";
}

// ---- compiler ----

namespace {

constexpr int COLUMNS = 11, ROWS = 8;
constexpr int PITCH_X = 50, PITCH_Y = 54;
// Centres run from 250 to 250 + 10 * 50 = 750 across and from 62 to 62 + 7 * 54 = 440 down.
constexpr int FIRST_X = 250, FIRST_Y = 62;

// Being noreturn lets callers such as the number reader in ReadKey end a branch here without
// returning a value.
[[noreturn]] void Fail(int line, const std::string& why) {
  throw std::runtime_error("puzzle layout, line " + std::to_string(line) + ": " + why);
}

// Strips carriage returns too, so files with Windows line ends parse alike. A blank string has no
// first character to find and gives "".
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

struct Layout {
  // -1 means not given; Parse then refuses it through the lower bounds.
  int timer = -1, pictures = -1;
  uint32_t seed = 1;
  std::array<std::string, ROWS> tiles, groups;
  bool hasGroups = false;
};

// Reads one "key: value" line or the start of a grid; returns the grid it starts, if any.
std::array<std::string, ROWS>* ReadKey(Layout& l, const std::string& key, const std::string& value,
                                       int line) {
  auto number = [&] {
    try {
      size_t used = 0;
      const int v = std::stoi(value, &used);
      // stoi stops at the first character it cannot use: "30x" gives 30 with used 2 of 3. The
      // throw lands in the catch below, so trailing junk, overflow and plain words all give the
      // same message.
      if (used != value.size()) throw std::invalid_argument(value);
      return v;
    } catch (const std::exception&) {
      Fail(line, "\"" + value + "\" is not a number");
    }
  };
  if (key == "timer") {
    l.timer = number();
  } else if (key == "pictures") {
    l.pictures = number();
  } else if (key == "seed") {
    l.seed = static_cast<uint32_t>(number());
  } else if (key == "tiles") {
    return &l.tiles;
  } else if (key == "groups") {
    l.hasGroups = true;
    return &l.groups;
  } else {
    Fail(line, "unknown key \"" + key + "\"");
  }
  return nullptr;
}

// While a grid is unfinished, each line that is neither blank nor a comment is taken as a row,
// even if it looks like a key. After the eighth row the next such line closes the grid and is read
// as a key.
Layout Parse(const std::string& text) {
  Layout l;
  std::istringstream in(text);
  std::string raw;
  std::array<std::string, ROWS>* grid = nullptr;
  int row = 0, line = 0;
  while (std::getline(in, raw)) {
    line++;
    const std::string s = Trim(raw);
    if (s.empty() || s[0] == '#') continue;
    if (grid && row < ROWS) {
      if (static_cast<int>(s.size()) != COLUMNS)
        Fail(line, "a row needs " + std::to_string(COLUMNS) + " cells");
      (*grid)[row++] = s;
      continue;
    }
    if (grid && row == ROWS) grid = nullptr;
    const size_t colon = s.find(':');
    if (colon == std::string::npos) Fail(line, "expected \"key: value\"");
    grid = ReadKey(l, Trim(s.substr(0, colon)), Trim(s.substr(colon + 1)), line);
    row = 0;
  }
  if (grid && row < ROWS) Fail(line, "the grid needs " + std::to_string(ROWS) + " rows");
  // Required values are checked after the loop so that keys may come in any order; the line
  // reported is then the last one read.
  if (l.timer < PUZZLE_MIN_INTERVAL) Fail(line, "timer must be given, at least 10");
  if (l.pictures < 1 || l.pictures > PUZZLE_PICTURES) Fail(line, "pictures must be 1..14");
  // An unfinished grid has been refused above, so an empty first row means the tiles key never
  // came.
  if (l.tiles[0].empty()) Fail(line, "no tiles grid");
  return l;
}

// Gives the kind stored in the record, the same for both cases; 0 marks an unknown letter. Whether
// the tile is covered is worked out from the case in CompilePuzzleLevel.
int Kind(char c) {
  switch (c) {
    case 'p':
    case 'P':
      return 1;
    case 'g':
    case 'G':
      return 2;
    case 't':
    case 'T':
      return 3;
    default:
      return 0;
  }
}

// A small deterministic generator, so a layout always compiles to the same file.
struct Lcg {
  uint32_t s;
  int Next(int n) {
    s = s * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat after short cycles, so eight are dropped before
    // the remainder is taken. n must be above 0. Changing the arithmetic would change what
    // existing layouts compile to.
    return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
  }
};

// Which pictures the level uses: `count` of the fourteen, chosen by the seed.
std::vector<int> ChoosePictures(int count, uint32_t seed) {
  std::vector<int> all(PUZZLE_PICTURES);
  for (int i = 0; i < PUZZLE_PICTURES; i++) all[i] = i;
  Lcg rng{seed * 2654435761u + 7};
  // Shuffles the full list from the back, swapping each place with one at or before it. Keeping
  // the first count entries then gives distinct pictures.
  for (int i = PUZZLE_PICTURES - 1; i > 0; i--) std::swap(all[i], all[rng.Next(i + 1)]);
  all.resize(count);
  return all;
}

}  // namespace

PuzzleCompiled CompilePuzzleLevel(const std::string& text) {
  const Layout l = Parse(text);
  const std::vector<int> pictures = ChoosePictures(l.pictures, l.seed);
  PuzzleCompiled out;
  out.interval = l.timer;
  // Pictures are dealt in turn within each group, so every group shows all of them.
  std::array<int, 10> dealt{};
  Lcg rng{l.seed + 99};
  const int start = rng.Next(l.pictures);
  for (int r = 0; r < ROWS; r++)
    for (int c = 0; c < COLUMNS; c++) {
      const char ch = l.tiles[r][c];
      if (ch == '.') continue;
      const int kind = Kind(ch);
      if (kind == 0)
        throw std::runtime_error("puzzle layout: unknown tile '" + std::string(1, ch) + "'");
      // Group cells are looked at only where a tile stands, so the others may hold a dot.
      // Accepting digits alone keeps the group within the ten counters of dealt.
      const char g = l.hasGroups ? l.groups[r][c] : '0';
      if (g < '0' || g > '9')
        throw std::runtime_error("puzzle layout: the tile in row " + std::to_string(r + 1) +
                                 " has no group digit");
      const int group = g - '0';
      PuzzleTileRecord t;
      t.image = kind;
      t.x = FIRST_X + PITCH_X * c;
      t.y = FIRST_Y + PITCH_Y * r;
      // With 6 pictures and start 4, the tiles of a group take entries 4, 5, 0, 1 and so on. Every
      // group begins at the same entry but keeps its own count.
      t.frame = pictures[(start + dealt[group]++) % l.pictures];
      t.board = ch >= 'A' && ch <= 'Z' ? 1 : 0;
      t.group = group;
      out.tiles.push_back(t);
    }
  const std::string bad = CheckTiles(out.tiles);
  if (!bad.empty()) throw std::runtime_error("puzzle layout: " + bad);
  io::MemoryStream bytes({}, true);
  for (const auto& t : out.tiles)
    for (int v : {t.image, t.x, t.y, t.frame, t.board, t.group}) bytes.WriteInt(v);
  out.bytes = bytes.Bytes();
  return out;
}

// Intervals 300 and 250 give "1=300" and "2=250". PuzzleTimerKey looks up the bare file name, so
// the first level's file must be named 1 before its extension.
std::string PuzzleTimerIni(const std::vector<int>& intervals) {
  std::string text = "[timer]\r\n";
  for (size_t i = 0; i < intervals.size(); i++)
    text += std::to_string(i + 1) + "=" + std::to_string(intervals[i]) + "\r\n";
  return text;
}
