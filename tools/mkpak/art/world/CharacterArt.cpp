// Jess and the Shaman, and the wooden boards they speak from. Jess stands in
// the lower right corner facing left, the Shaman in the lower left facing right.
#include <cmath>

#include "WorldArt.h"

namespace worldart {
namespace {

// Draws two standing figures and three wooden boards as SVG markup, then renders them to PNG files
// in the stage. BuildCharacters gives each figure a fresh SvgDoc, lets Jess or Shaman fill it, and
// renders it at kCharW by kCharH, while Board makes and renders a document of its own. Layering
// comes from call order alone: markup added later covers what came before, so moving a call
// changes what hides what. Coordinates are canvas units with y growing downwards.
const int kCharW = 230, kCharH = 400;

// Strokes a path without filling it. The path and colour are pasted into single-quoted attributes,
// so neither may contain a single quote. Round caps reach half the width past both ends, which
// matters for the short, thick strokes such as brows and face paint.
void Line(SvgDoc& d, const std::string& path, const std::string& colour, double width) {
  d.Raw("<path d='" + path + "' fill='none' stroke='" + colour + "' stroke-width='" + Num(width) +
        "' stroke-linecap='round' stroke-linejoin='round'/>");
}

// A friendly eye: white, iris, pupil and a highlight; `look` shifts the iris sideways.
void Eye(SvgDoc& d, double x, double y, double s, double look, const std::string& iris) {
  // Nothing clips the iris to the white, so `look` has to stay small. The iris edge lies at look +
  // 4.4 against a half-width of 6: Jess's -1.6 just touches the outline, and the Shaman's 1.8
  // passes it by 0.2, still within the stroke.
  d.Raw("<ellipse cx='" + Num(x) + "' cy='" + Num(y) + "' rx='" + Num(6 * s) + "' ry='" +
        Num(7.5 * s) + "' fill='#ffffff' stroke='#3a2214' stroke-width='1.4'/>");
  d.Raw("<circle cx='" + Num(x + look * s) + "' cy='" + Num(y + s) + "' r='" + Num(4.4 * s) +
        "' fill='" + iris + "'/>");
  d.Raw("<circle cx='" + Num(x + look * s) + "' cy='" + Num(y + s) + "' r='" + Num(2.3 * s) +
        "' fill='#1c0f08'/>");
  // The highlight moves with the iris but sits up and to the left whichever way the eye looks, as
  // if lit from one fixed side. It must come last or the pupil would cover part of it.
  d.Raw("<circle cx='" + Num(x + look * s - 1.5 * s) + "' cy='" + Num(y - 1.2 * s) + "' r='" +
        Num(1.5 * s) + "' fill='#ffffff'/>");
}

}  // namespace

// Built from back to front: backpack and ponytail, legs, torso, arms, head, face and finally the
// hat, whose brim hides the top of the head. The legs run to y = 400, the bottom of the canvas, so
// no feet are drawn. The function has external linkage, unlike the helpers above.
void Jess(SvgDoc& d) {
  const std::string skin = "#f3c7a2", shirt = "#f4e3b8", khaki = "#b8935a", hair = "#9a4a22";
  const std::string straw = "#e9c46a";
  // backpack behind her right shoulder
  d.Shape("M140 190Q200 178 210 220L212 300Q206 318 160 316Z", "#c7623a", 1.8);
  d.Shape("M168 232Q204 228 206 262L204 292Q186 300 170 296Z", "#d8794c", 1.4);
  Line(d, "M172 250H204", "#8a3f22", 1.4);
  d.Raw("<circle cx='188' cy='240' r='3' fill='" + pal::kGold +
        "' stroke='#7a5210' "
        "stroke-width='0.8'/>");
  // ponytail swinging out behind the hat
  d.Shape("M146 104Q196 104 200 150Q204 196 176 214Q188 176 170 146Q160 126 140 124Z", hair, 1.8);
  Line(d, "M160 118Q186 130 186 170", Lighter(hair, 0.3), 2);
  // legs and shorts
  d.Shape("M82 350L86 400H112L114 352Z", skin, 1.6);
  d.Shape("M120 352L124 400H148L144 348Z", skin, 1.6);
  d.Shape("M70 312L150 312L156 360Q136 366 118 360L112 346L104 362Q84 366 66 360Z", khaki, 1.8);
  // torso: shirt with rolled sleeves, belt and a teal scarf
  d.Shape("M66 196Q104 178 152 194L158 312H66Z", shirt, 1.8);
  d.Shape("M64 306H160V318H64Z", "#7a4a24", 1.4);
  d.Raw("<rect x='104' y='305' width='12' height='13' rx='2' fill='" + pal::kGold +
        "' stroke='#7a5210' stroke-width='1'/>");
  Line(d, "M110 196V300", Darker(shirt, 0.35), 1.2);
  d.Raw(
      "<circle cx='104' cy='226' r='2' fill='#8a6a32'/><circle cx='104' cy='256' r='2' "
      "fill='#8a6a32'/>");
  d.Shape("M150 196L160 200L160 318L148 318Z", "#8a3f22", 1.2);  // backpack strap
  // her right arm (viewer's left) raised in a wave
  d.Shape("M70 200Q48 214 40 248L56 254Q62 228 78 218Z", shirt, 1.6);
  d.Shape("M40 248Q30 226 34 196L50 194Q50 222 56 250Z", skin, 1.6);
  // an open, waving hand: four fingers fanned, the thumb towards her face
  const double fingers[][2] = {{-26, 22}, {-9, 26}, {8, 25}, {24, 20}};
  // Each entry is {tilt in degrees, length}. The rectangle's bottom is fixed at y = 186 and only
  // its top moves: {-26, 22} gives top 158 and height 28, leaning left. Turning about (42, 184),
  // close to the base, fans the tips while the bases stay together.
  for (const auto& f : fingers)
    d.Raw("<rect x='38.5' y='" + Num(180 - f[1]) + "' width='7' height='" + Num(f[1] + 6) +
          "' rx='3.5' fill='" + skin + "' stroke='" + Darker(skin, 0.55) +
          "' stroke-width='1.4' transform='rotate(" + Num(f[0]) + " 42 184)'/>");
  // The thumb's lower edge lies on its pivot (42, 188), and a positive angle turns clockwise on
  // screen, so 62 degrees swings it right, towards the head.
  d.Raw("<rect x='38.5' y='170' width='7' height='18' rx='3.5' fill='" + skin + "' stroke='" +
        Darker(skin, 0.55) + "' stroke-width='1.4' transform='rotate(62 42 188)'/>");
  // The palm goes on after the fingers and thumb to hide their overlapping bases.
  d.Shape("M30 186Q30 174 42 174Q54 174 54 186Q54 198 42 200Q30 198 30 186Z", skin, 1.4, 0.25,
          0.15);
  // her left arm resting on the strap
  d.Shape("M150 200Q172 220 170 262L156 264Q154 232 140 214Z", shirt, 1.6);
  d.Shape("M156 262L170 262Q172 286 160 300L148 294Q158 280 156 262Z", skin, 1.6);
  // neck and head
  d.Shape("M96 162L98 192Q108 198 120 192L120 160Z", skin, 1.6, 0.2, 0.3);
  d.Shape("M70 128Q68 84 108 82Q148 84 148 130Q146 176 108 178Q72 174 70 128Z", skin, 1.8, 0.3,
          0.15);
  // ear and hair framing the face
  d.Shape("M140 128Q152 122 152 136Q150 148 140 146Z", skin, 1.4);
  d.Shape("M70 120Q72 94 100 92Q88 104 86 122Q80 112 70 120Z", hair, 1.4);
  d.Shape("M148 120Q146 96 118 92Q134 104 138 124Z", hair, 1.4);
  // face, looking left
  Eye(d, 88, 126, 1.0, -1.6, "#3f8f3a");
  Eye(d, 116, 126, 1.0, -1.6, "#3f8f3a");
  Line(d, "M80 111Q88 106 96 110M108 110Q116 106 124 111", "#6a2e14", 2.2);
  Line(d, "M100 134Q97 144 102 146", Darker(skin, 0.45), 1.6);
  d.Shape("M88 154Q102 166 116 154Q102 160 88 154Z", "#c9544a", 1.4);
  d.Raw(
      "<ellipse cx='80' cy='144' rx='7' ry='4' fill='#f2837a' fill-opacity='0.45'/>"
      "<ellipse cx='126' cy='144' rx='7' ry='4' fill='#f2837a' fill-opacity='0.45'/>");
  d.Raw(
      "<circle cx='84' cy='140' r='0.9' fill='#b06a4a'/><circle cx='90' cy='142' r='0.9' "
      "fill='#b06a4a'/><circle cx='120' cy='140' r='0.9' fill='#b06a4a'/>");
  // wide straw sun hat with a coral band and a hibiscus
  d.Shape("M22 104Q40 80 108 76Q182 74 198 96Q180 112 110 110Q48 112 22 104Z", straw, 1.8, 0.4,
          0.3);
  d.Shape("M66 94Q66 46 110 44Q152 46 152 92Q110 104 66 94Z", straw, 1.8, 0.45, 0.25);
  d.Shape("M66 86Q110 98 152 84L152 94Q110 106 66 96Z", pal::kCoral, 1.4);
  // One upright petal is repeated at 72 degree steps. Its centre is at y = 80 and its half-height
  // is 9, so its lower end falls exactly on the pivot at y = 89, where the five petals meet under
  // the gold centre.
  for (int i = 0; i < 5; ++i)
    d.Raw("<ellipse cx='146' cy='80' rx='6' ry='9' fill='" + pal::kHibiscus +
          "' stroke='#8a1e46' stroke-width='0.9' transform='rotate(" + Num(i * 72) + " 146 89)'/>");
  d.Raw("<circle cx='146' cy='89' r='3' fill='" + pal::kGold + "'/>");
  Line(d, "M80 62Q96 50 118 52", "#ffffff", 2.4);
  // Thirteen short straw marks, from x = 40 to 184. The abs term lowers them with distance from x
  // = 110: the mark at 40 starts at y = 102.8, the one at 112 at about 100.1, so the row bends
  // down at the sides like the brim.
  for (double x = 40; x < 190; x += 12)
    Line(d,
         "M" + Num(x) + " " + Num(100 + std::abs(x - 110) * 0.04) + "L" + Num(x + 5) + " " +
             Num(96 + std::abs(x - 110) * 0.04),
         Darker(straw, 0.35), 0.9);
}

// Layered like Jess: feathers and staff first, then the cape over them, the necklace, the gripping
// hand, and the head with its beard, paint and headband. The head has to follow the feathers
// because it hides the point where they all meet.
void Shaman(SvgDoc& d) {
  const std::string skin = "#9a6644", paint = "#fdf7ea", cape = "#4f8a3c";
  // feather headdress fanned out behind the head
  const std::string colours[] = {pal::kCoral, pal::kGold, pal::kTeal, pal::kHibiscus, pal::kGold,
                                 pal::kCoral, pal::kTeal, pal::kGold, pal::kCoral};
  // The count must match the nine entries of colours, which is indexed without a check. The step
  // of 18.75 spreads the feathers over 150 degrees, from -165 to -15.
  for (int i = 0; i < 9; ++i) {
    double a = -165 + i * 18.75;
    // The feather is drawn pointing straight up, which is -90 degrees here, so 90 is added to get
    // the rotation: -75 for the first, 0 for the fifth and 75 for the last. The pivot (100, 128)
    // is the feather's base, and the group must be closed before the next one opens.
    d.Raw("<g transform='rotate(" + Num(a + 90) + " 100 128)'>");
    d.Shape("M100 128Q88 84 100 40Q112 84 100 128Z", colours[i], 1.4, 0.35, 0.25);
    Line(d, "M100 124L100 46", Darker(colours[i], 0.45), 1);
    d.Shape("M100 52Q94 44 100 34Q106 44 100 52Z", "#fdf7ea", 1);
    d.Raw("</g>");
  }
  // carved staff with a sun disc
  d.Shape("M180 96L190 96L194 400H176Z", pal::kWoodMid, 1.6);
  for (double y = 130; y < 380; y += 38)
    Line(d, "M178 " + Num(y) + "L192 " + Num(y + 6), pal::kWoodDark, 1.4);
  // Twelve rays at 30 degree steps. Their inner edge is 8 from the centre (185, 82) and their tips
  // 28, so the disc of radius 13 drawn next covers the inner ends.
  for (int i = 0; i < 12; ++i)
    d.Raw("<path d='M185 54L189 74L181 74Z' fill='" + pal::kGoldDeep +
          "' stroke='#7a5210' stroke-width='0.8' transform='rotate(" + Num(i * 30) + " 185 82)'/>");
  d.Raw("<circle cx='185' cy='82' r='13' fill='" +
        d.Rad({{0, "#fff3b0"}, {0.6, pal::kGold}, {1, pal::kGoldDeep}}) +
        "' stroke='#7a5210' stroke-width='1.6'/>");
  d.Raw(
      "<circle cx='181' cy='80' r='1.6' fill='#5a3a10'/><circle cx='189' cy='80' r='1.6' "
      "fill='#5a3a10'/>");
  Line(d, "M181 87Q185 90 189 87", "#5a3a10", 1.4);
  Line(d, "M176 104Q166 124 170 140M194 104Q204 122 200 136", "#e9dcc0", 1.4);
  d.Shape("M166 138Q170 150 174 138Z", pal::kCoral, 0.8);
  d.Shape("M196 134Q200 146 204 134Z", pal::kTeal, 0.8);
  // leaf cape over the body
  d.Shape("M42 206Q100 186 160 206L196 400H8Z", cape, 1.8);
  // overlapping rows of leaves, hung like shingles: lower rows first
  Jitter j(5);
  // Rows are 22 apart but a leaf is 38 long, so a row hangs 16 over the one below. Counting down
  // from 7 is what puts the upper row on top.
  for (int row = 7; row >= 0; --row) {
    int n = 6 + row;
    // Row 0 has 6 leaves across 128, a pitch of 21.3 and a half-width of 14.9, so neighbours
    // overlap and leave no gap at the top. Row 7 has 13 leaves across 212 and starts at y = 382,
    // running past the canvas bottom.
    double w = 128.0 + row * 12, x0 = 100 - w / 2, y = 228 + row * 22, half = w / n * 0.7;
    for (int k = 0; k < n; ++k) {
      // Odd rows shift right by 4 and even rows left by 4, so leaves in adjoining rows don't line
      // up in columns.
      double x = x0 + (k + 0.5) * w / n + (row % 2 ? 4 : -4);
      d.Shape("M" + Num(x - half) + " " + Num(y) + "Q" + Num(x - half * 0.6) + " " + Num(y + 30) +
                  " " + Num(x) + " " + Num(y + 38) + "Q" + Num(x + half * 0.6) + " " + Num(y + 30) +
                  " " + Num(x + half) + " " + Num(y) + "Z",
              Blend(cape, pal::kLeaf, j.Range(0, 0.55)), 1.1);
      Line(d, "M" + Num(x) + " " + Num(y + 2) + "V" + Num(y + 32), Darker(cape, 0.3), 0.8);
    }
  }
  // shell necklace and the hand gripping the staff
  for (int i = 0; i < 9; ++i) {
    double a = (200 - i * 25) * kPi / 180;
    double x = 100 + std::cos(a) * 46, y = 196 - std::sin(a) * 22;
    d.Ellipse(x, y, 4.5, 5.5, i % 2 ? "#fdf7ea" : "#f7c9b0", 0.9);
  }
  // Comes after both staff and cape, so that the fingers close over the shaft.
  d.Shape("M150 226Q170 216 186 222Q196 232 186 244Q170 250 156 244Z", skin, 1.6);
  Line(d, "M176 224V244M182 224V243", Darker(skin, 0.4), 1);
  // head: long face, white beard, headband
  d.Shape("M62 140Q60 98 100 96Q140 98 138 140Q136 176 100 182Q64 176 62 140Z", skin, 1.8, 0.25,
          0.2);
  d.Shape("M66 154Q70 200 100 232Q130 200 134 154Q126 172 100 170Q74 172 66 154Z", "#f2f0e8", 1.6,
          0.3, 0.2);
  Line(d, "M86 184Q94 200 100 216M114 184Q106 200 100 216", "#cfcab8", 1.2);
  d.Shape("M84 158Q100 152 116 158Q100 166 84 158Z", "#e9e5d8", 1.2);  // moustache
  // face paint: white stripes on the cheeks and a dot on the brow
  Line(d, "M72 136L84 138M72 144L84 146M116 138L128 136M116 146L128 144", paint, 2.6);
  d.Raw("<circle cx='100' cy='116' r='3' fill='" + paint + "'/>");
  Eye(d, 88, 130, 0.9, 1.8, "#4a2a14");
  Eye(d, 113, 130, 0.9, 1.8, "#4a2a14");
  Line(d, "M78 118Q88 112 96 118M105 118Q113 112 123 118", "#f2f0e8", 3.6);  // bushy brows
  Line(d, "M104 138Q108 146 102 150", Darker(skin, 0.45), 1.6);
  d.Shape("M60 104Q100 86 140 104L140 114Q100 98 60 114Z", pal::kCoral, 1.4);
  // The exact comparison with 100 works because x is taken from this list and never computed. The
  // middle stud sits 5 higher to follow the arch of the headband.
  for (double x : {74.0, 100.0, 126.0})
    d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(x == 100 ? 100 : 105) + "' r='3' fill='" +
          pal::kGold + "' stroke='#7a5210' stroke-width='0.8'/>");
}

namespace {

// A wooden board with a carved frame; a speech board (taller than its body) has a tail
// pointing at the speaker.
mkpak::Picture Board(int w, int h, int bodyH, bool tailRight) {
  SvgDoc d;
  // The tail is a triangle with a base 34 wide on the board's lower edge, y = bodyH - 6. For a 360
  // by 206 board with a 176 body the base starts at x = 300 or 30, and the tip is at (356, 203) or
  // (4, 203).
  double tx = tailRight ? w - 60 : 30;
  std::string tail = tailRight ? "M" + Num(tx) + " " + Num(bodyH - 6) + "L" + Num(w - 4) + " " +
                                     Num(h - 3) + "L" + Num(tx + 34) + " " + Num(bodyH - 6) + "Z"
                               : "M" + Num(tx) + " " + Num(bodyH - 6) + "L4 " + Num(h - 3) + "L" +
                                     Num(tx + 34) + " " + Num(bodyH - 6) + "Z";
  // With bodyH equal to h there is no room below the body, so the tail is left out and tailRight
  // has no effect. It is drawn before the board so that the frame covers the joint.
  if (bodyH < h) d.Shape(tail, pal::kWoodMid, 2);
  // Same size as the board, moved 2 right and 4 down. It ends at bodyH - 2, inside the picture
  // even when there is no tail.
  d.Raw("<rect x='4' y='6' width='" + Num(w - 6) + "' height='" + Num(bodyH - 8) +
        "' rx='16' fill='#000' fill-opacity='0.25'/>");  // drop shadow
  d.Raw("<rect x='2' y='2' width='" + Num(w - 6) + "' height='" + Num(bodyH - 8) +
        "' rx='16' fill='" + d.Fill(pal::kWood, 0.3, 0.3) + "' stroke='" + pal::kWoodDark +
        "' stroke-width='2.5'/>");
  // The offsets leave a frame 9 wide on all four sides: the board spans 2 to w - 4, the panel 11
  // to w - 13. Change them together to keep the border even.
  d.Raw("<rect x='11' y='11' width='" + Num(w - 24) + "' height='" + Num(bodyH - 26) +
        "' rx='10' fill='" + d.Lin(Darker(pal::kWood, 0.12), Darker(pal::kWoodMid, 0.15)) +
        "' stroke='" + pal::kWoodDark + "' stroke-width='1.5'/>");
  // wood grain on the inner panel
  Jitter j(unsigned(w + h));
  // Six lines spaced by body height, each nudged by up to 3. A body of 176 gives a pitch of 22.7,
  // one of 86 a pitch of 7.7, and both keep the lines within the panel.
  for (int k = 0; k < 6; ++k) {
    double y = 22 + k * (bodyH - 40) / 6.0 + j.Range(-3, 3);
    d.Raw("<path d='M18 " + Num(y) + "Q" + Num(w * 0.4) + " " + Num(y + j.Range(-4, 4)) + " " +
          Num(w - 18) + " " + Num(y + j.Range(-3, 3)) + "' fill='none' stroke='" +
          Darker(pal::kWoodMid, 0.2) + "' stroke-width='1' stroke-opacity='0.5'/>");
  }
  // rope lashings in the corners
  for (double x : {14.0, double(w) - 18}) {
    // Three parallel slanting strokes, each 4 below the last, at the two upper corners; the lower
    // corners get none.
    for (int k = 0; k < 3; ++k)
      d.Raw("<path d='M" + Num(x - 4) + " " + Num(4 + k * 4) + "L" + Num(x + 4) + " " +
            Num(8 + k * 4) + "' stroke='#e8d29a' stroke-width='2.4' stroke-linecap='round'/>");
  }
  d.Raw("<path d='M14 6Q" + Num(w / 2.0) + " 0 " + Num(w - 18) +
        " 6' fill='none' stroke='#ffffff' stroke-opacity='0.35' stroke-width='2'/>");
  return Render(d, 0, 0, w, h);
}

// The two dialogue boards differ only in the side of the tail: the first leans right, where Jess
// stands, the second left, towards the Shaman. Their 206 height less the 176 body leaves 30 for
// the tail, while the shop board uses its full height as body.
void BuildCharacters(mkpak::Stage& st) {
  SvgDoc jess, shaman;
  Jess(jess);
  Shaman(shaman);
  st.PutPng("Data/Map/Jess.png", Render(jess, 0, 0, kCharW, kCharH));
  st.PutPng("Data/Map/Shaman.png", Render(shaman, 0, 0, kCharW, kCharH));
  st.PutPng("Data/Map/DialogTable1.png", Board(360, 206, 176, true));
  st.PutPng("Data/Map/DialogTable2.png", Board(360, 206, 176, false));
  st.PutPng("Data/Map/ShopTable.png", Board(160, 86, 86, false));
}

}  // namespace

// BuildCharacters sits in an unnamed namespace, so it has to be handed over in this source file,
// below its definition.
MKPAK_BUILDER("art-world-characters", BuildCharacters);

}  // namespace worldart
