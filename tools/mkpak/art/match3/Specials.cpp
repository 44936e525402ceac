// The three specials as 32-frame loops (every motion is a whole number of cycles per loop, so the
// last frame leads back into the first), and the three frames of the lightning beam.
#include <cmath>

#include "art/match3/Match3Art.h"

namespace mkpak::match3art {

namespace {

constexpr int kColumns = 8;  // specials are laid out as 8 x 4 cells

// Frame 0 gives 0, frame 8 a quarter turn and frame 31 stops one step short of the full circle, so
// no two frames of a loop share a phase. Callers may multiply the result only by whole numbers
// inside a sine if the loop is to close.
double Phase(int frame) {
  return 2 * kPi * frame / kSpecialFrames;
}

// A fizzing spark: an orange glow and eight flickering rays that turn a quarter per loop.
void Spark(Svg& svg, double x, double y, int frame) {
  const double ph = Phase(frame);
  // The doubled phase makes the glow pulse twice per loop, its radius running between 4.8 and 7.2.
  svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='" + F(6 + 1.2 * std::sin(2 * ph)) +
          "' fill='" +
          svg.Radial({{0, "#ffffff"}, {0.3, "#fff3a0"}, {0.6, "#ff9800@0.7"}, {1, "#ff5722@0"}}) +
          "'/>");
  std::string rays;
  for (int k = 0; k < 8; ++k) {
    const double a = (k * 45 + 90.0 * frame / kSpecialFrames) * kPi / 180;
    // The length stays between 2.5 and 6.5, so a ray's outer end is beyond its inner end at 1.5
    // and the stroke cannot turn inside out. The 1.7 radian offset per ray keeps neighbours from
    // pulsing together.
    const double len = 4.5 + 2 * std::sin(2 * ph + k * 1.7);
    rays += 'M';
    rays += F(x + 1.5 * std::cos(a)) + "," + F(y + 1.5 * std::sin(a)) + " L" +
            F(x + len * std::cos(a)) + "," + F(y + len * std::sin(a)) + " ";
  }
  svg.Add("<path d='" + rays + "' stroke='#fff8d0' stroke-width='1.3' stroke-linecap='round'/>");
  svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='1.8' fill='#ffffff'/>");
}

void Fuse(Svg& svg, const std::string& d) {
  svg.Add("<path d='" + d +
          "' fill='none' stroke='#3b2a17' stroke-width='3.4' "
          "stroke-linecap='round'/><path d='" +
          d +
          "' fill='none' stroke='#d8b07a' "
          "stroke-width='1.8' stroke-linecap='round' stroke-dasharray='2 1.2'/>");
}

// Three red sticks taped together, rocking gently, with a lit fuse.
void Dynamite(Svg& svg, int frame) {
  const double ph = Phase(frame);
  // The shadow stays outside the rotated group below, so it lies still on the ground while the
  // sticks rock.
  svg.Add("<ellipse cx='24' cy='43' rx='15' ry='2.6' fill='#000000' opacity='0.35' filter='" +
          svg.Blur(1.1) + "'/>");
  // Swings 5 degrees either way about (23, 42), the foot of the middle stick, so the tops move and
  // the base hardly does. The group stays open until the fuse and spark are drawn, which makes
  // them swing along.
  svg.Add("<g transform='rotate(" + F(5 * std::sin(ph)) + " 23 42)'>");
  const std::string red =
      svg.Linear({{0, "#ff7a62"}, {0.45, "#e53935"}, {1, "#8e1b1b"}}, 0, 0, 1, 0);
  for (int k : {-1, 1, 0}) {  // the middle stick last, in front
    // The left edges come out at 9, 18.5 and 28 for k = -1, 0 and 1. The middle stick starts 3
    // higher, but the height of 42 - top puts all three feet on y = 42.
    const double x = 23 + k * 9.5 - 4.5, top = k == 0 ? 15 : 18;
    svg.Add("<rect x='" + F(x) + "' y='" + F(top) + "' width='9' height='" + F(42 - top) +
            "' rx='3' fill='" + red + "' stroke='#4a0c0c' stroke-width='1.1'/>");
    svg.Add("<ellipse cx='" + F(x + 4.5) + "' cy='" + F(top + 1.8) +
            "' rx='3.6' ry='1.4' "
            "fill='#f4d9a4' stroke='#6b3f1d' stroke-width='0.6'/>");
    svg.Add("<rect x='" + F(x + 1.5) + "' y='" + F(top + 4) + "' width='1.6' height='" +
            F(34 - top) + "' rx='0.8' fill='#ffffff' opacity='0.45'/>");
  }
  // The bands run from x = 8.5 to 37.5, just past the outer sticks' edges at 9 and 37, and come
  // after the sticks so that they wrap over them.
  for (double y : {23.0, 35.0})
    svg.Add("<rect x='8.5' y='" + F(y) + "' width='29' height='4' rx='1.2' fill='" +
            svg.Linear({{0, "#5a4632"}, {1, "#2a1c10"}}, 0, 0, 0, 1) +
            "' stroke='#1a1008' stroke-width='0.6'/>");
  Fuse(svg, "M23,16 Q22,11 27,10.5 T32,9");
  Spark(svg, 33, 9, frame);
  svg.Add("</g>");
}

// A jagged zigzag between two points, offsets drawn from the frame's own sequence.
std::string Zigzag(double x1, double y1, double x2, double y2, int steps, double amp,
                   ui::Rng& rng) {
  std::string d = "M";
  d += F(x1) + "," + F(y1);
  // (nx, ny) is the line's direction turned by 90 degrees and is as long as the line itself, so
  // the offset below is divided by len to make amp a distance in pixels. The two end points must
  // differ, or len is zero.
  const double nx = -(y2 - y1), ny = x2 - x1, len = std::hypot(nx, ny);
  for (int i = 1; i < steps; ++i) {
    // Only the steps - 1 inner points are shifted; the ends stay exact. From (0,0) to (10,0) with
    // 4 steps, a draw of 2 gives o = 0.2, and the first corner lands at (2.5, 2).
    const double t = double(i) / steps, o = rng.Range(-amp, amp) / len;
    d += " L" + F(x1 + (x2 - x1) * t + nx * o) + "," + F(y1 + (y2 - y1) * t + ny * o);
  }
  return d + " L" + F(x2) + "," + F(y2);
}

}  // namespace

// A round black bomb, breathing a little, with a warning glow and a lit fuse.
void Bomb(Svg& svg, int frame) {
  // The radius breathes between about 14.96 and 16.04. The glow and the shadow are derived from r
  // and follow it, while the cap, fuse and spark use fixed positions and stay still.
  const double ph = Phase(frame), cx = 21, cy = 27, r = 15.5 * (1 + 0.035 * std::sin(ph));
  svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r + 4) + "' fill='" +
          svg.Radial({{0.6, "#ff5a36@" + F(0.35 + 0.25 * std::sin(ph))}, {1, "#ff5a36@0"}}) +
          "'/>");
  svg.Add("<ellipse cx='" + F(cx + 2) + "' cy='" + F(cy + r - 1) + "' rx='" + F(r * 0.9) +
          "' ry='3.5' fill='#000000' opacity='0.35' filter='" + svg.Blur(1.2) + "'/>");
  // The cap turns about its own centre, (30.5, 17.5), to point up and right. It is drawn before
  // the body, which hides its inner end; even at the largest radius its outer end still shows.
  svg.Add("<g transform='rotate(45 " + F(cx + 9.5) + " " + F(cy - 9.5) + ")'><rect x='" +
          F(cx + 5) + "' y='" + F(cy - 13) + "' width='9' height='7' rx='1.5' fill='" +
          svg.Linear({{0, "#c9ccd1"}, {1, "#4d525a"}}, 0, 0, 1, 1) +
          "' stroke='#1b1d21' stroke-width='1'/></g>");
  svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r) + "' fill='" +
          svg.Radial({{0, "#6a7794"}, {0.35, "#2b3347"}, {1, "#07090f"}}, 0.35, 0.3, 0.75) +
          "' stroke='#000000' stroke-width='1.3'/>");
  svg.Add("<ellipse cx='" + F(cx - 5) + "' cy='" + F(cy - 6) +
          "' rx='4.5' ry='2.6' "
          "transform='rotate(-40 " +
          F(cx - 5) + " " + F(cy - 6) +
          ")' fill='#ffffff' "
          "opacity='0.7'/>");
  svg.Add("<circle cx='" + F(cx - 8.5) + "' cy='" + F(cy - 1) +
          "' r='1.1' fill='#ffffff' "
          "opacity='0.6'/>");
  Fuse(svg, "M32,15 Q36,13 35,11 T37,8.5");
  Spark(svg, 37, 8.5, frame);
}

// A glowing orb holding a lightning bolt, with two sparks circling it once per loop.
void Lightning(Svg& svg, int frame) {
  const double ph = Phase(frame), c = 23;
  svg.Add("<circle cx='23' cy='23' r='" + F(21 + 1.5 * std::sin(ph)) + "' fill='" +
          svg.Radial({{0.45, "#7fd3ff@0.75"}, {0.75, "#2e8fe8@0.3"}, {1, "#1e88e5@0"}}) + "'/>");
  svg.Add("<circle cx='23' cy='23' r='13.5' fill='" +
          svg.Radial({{0, "#ffffff"}, {0.45, "#9fe3ff"}, {1, "#1565c0"}}, 0.4, 0.35, 0.7) +
          "' stroke='#0d3c78' stroke-width='1.3'/>");
  const std::string bolt = "M25,11 L16,25 L22,25 L19,35 L30,20 L24,20 L28,11Z";
  svg.Add("<path d='" + bolt + "' fill='" +
          svg.Linear({{0, "#fffde0"}, {1, "#ffc400"}}, 0, 0, 0, 1) +
          "' stroke='#7a4a00' stroke-width='1' stroke-linejoin='round'/>");
  svg.Add(
      "<ellipse cx='18.5' cy='15.5' rx='3.5' ry='2' transform='rotate(-40 18.5 15.5)' "
      "fill='#ffffff' opacity='0.75'/>");
  // Seeding from the frame number gives each frame its own jitter and the same jitter on every
  // build. Both arcs draw from this one generator, so their shapes differ.
  ui::Rng rng(uint32_t(frame) + 7);
  for (int k = 0; k < 2; ++k) {
    // The arcs start half a turn apart and each spans 0.9 radians, about 52 degrees, while moving
    // out from radius 17 to 18.5. Since ph grows with the frame, b is the leading end, and the
    // sparkle goes there.
    const double a = ph + k * kPi, b = a + 0.9;
    const double r1 = 17, r2 = 18.5;
    const std::string arc = Zigzag(c + r1 * std::cos(a), c + r1 * std::sin(a), c + r2 * std::cos(b),
                                   c + r2 * std::sin(b), 4, 2.5, rng);
    svg.Add("<path d='" + arc +
            "' fill='none' stroke='#bfefff' stroke-width='2.6' "
            "opacity='0.5' stroke-linecap='round'/><path d='" +
            arc +
            "' fill='none' "
            "stroke='#ffffff' stroke-width='1.1' stroke-linecap='round'/>");
    ui::Sparkle(svg, c + r2 * std::cos(b), c + r2 * std::sin(b), 3.5, "#ffffff", 0.95);
  }
}

// One frame of the beam: a jagged bolt down the whole strip with forks, blue halo and white
// core, fading out at both ends (drawn additively).
void Beam(Svg& svg, int frame) {
  ui::Rng rng(uint32_t(frame) * 31 + 3);
  std::string d = "M16,0";
  std::vector<Pt> joints;
  // Joints fall at y = 22, 44 and so on to 506, which makes 23. Each strays at most 4 from the
  // centre line, and the path's two ends stay fixed at x = 16.
  for (int y = 22; y < 512; y += 22) {
    const Pt p{16 + rng.Range(-4, 4), double(y)};
    joints.push_back(p);
    d += " L" + F(p.x) + "," + F(p.y);
  }
  d += " L16,512";
  for (int k = 0; k < 4; ++k) {  // short forks off a few joints
    // Frame 0 forks at joints 3, 8, 13 and 18, and each later frame moves them one joint down. The
    // remainder keeps the index valid if the frame or fork count grows.
    const Pt& j = joints[size_t(3 + k * 5 + frame) % joints.size()];
    // Sides alternate from fork to fork and swap between frames. With the joint's own shift, a
    // fork reaches at most 11 from the centre, so its points keep to x = 5 to 27 of the 32 wide
    // strip.
    const double side = (k + frame) % 2 ? 1 : -1;
    d += " M" + F(j.x) + "," + F(j.y) + " L" + F(j.x + side * rng.Range(3, 5)) + "," +
         F(j.y + rng.Range(8, 14)) + " L" + F(j.x + side * rng.Range(5, 7)) + "," +
         F(j.y + rng.Range(18, 26));
  }
  // The mask is clear at both ends and solid from 8 to 92 percent of the height, so each fade
  // takes about 41 of the 512 pixels.
  svg.Def(
      "<linearGradient id='fade' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
      "stop-color='#fff' stop-opacity='0'/><stop offset='0.08' stop-color='#fff'/><stop "
      "offset='0.92' stop-color='#fff'/><stop offset='1' stop-color='#fff' "
      "stop-opacity='0'/></linearGradient><mask id='ends'><rect width='32' height='512' "
      "fill='url(#fade)'/></mask>");
  svg.Add("<g mask='url(#ends)' fill='none' stroke-linecap='round' stroke-linejoin='round'>");
  // The three strokes share one path and must go from widest to narrowest, or the halo would cover
  // the core. Only the widest is blurred.
  svg.Add("<path d='" + d + "' stroke='#2f7fff' stroke-width='9' opacity='0.6' filter='" +
          svg.Blur(2.5) + "'/>");
  svg.Add("<path d='" + d + "' stroke='#8fd8ff' stroke-width='5' opacity='0.9'/>");
  svg.Add("<path d='" + d + "' stroke='#ffffff' stroke-width='2'/>");
  svg.Add("</g>");
}

void BuildSpecials(Stage& stage) {
  stage.PutPng(kMatch3 + "Bomb.png", Strip(kGem, kGem, kSpecialFrames, kColumns, Bomb));
  stage.PutPng(kMatch3 + "Dynamite.png", Strip(kGem, kGem, kSpecialFrames, kColumns, Dynamite));
  stage.PutPng(kMatch3 + "Flash.png", Strip(kGem, kGem, kSpecialFrames, kColumns, Lightning));
  // The beam's height here must match the 512 built into its path and mask.
  stage.PutPng(kMatch3 + "FlashAnim.png", Strip(32, 512, 3, 3, Beam));
}

}  // namespace mkpak::match3art
