// Writes the twelve piece images as SVG files from the chess glyphs of a font (DejaVu Sans):
//   zelvar-piece-art FONT.ttf OUTPUT_FOLDER
// A white piece is its silhouette filled white under the outline glyph in near-black; a black
// piece is the solid glyph in near-black over a light silhouette, which shows through the glyph's
// detail lines and leaves a thin light edge. All pieces share one scale and one baseline, so a
// pawn stands lower and smaller than a king, as on a real board.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kDark = "#1E1E1E";
constexpr const char* kWhiteFill = "#FFFFFF";
constexpr const char* kBlackDetail = "#D9D9D9";
// Share of the image the largest piece takes, across or upright.
constexpr double kLargestFill = 0.96;
// The light edge of a black piece, in shares of the image (half of it lies outside the glyph).
constexpr double kBlackEdge = 0.018;

struct PieceGlyphs {
  const char* name;
  unsigned long outline;  // the "white" symbol: an outline with its details
  unsigned long solid;    // the "black" symbol: the filled shape
};

constexpr PieceGlyphs kPieces[] = {
    {"king", 0x2654, 0x265A},   {"queen", 0x2655, 0x265B}, {"rook", 0x2656, 0x265C},
    {"bishop", 0x2657, 0x265D}, {"knight", 0x2658, 0x265E}, {"pawn", 0x2659, 0x265F},
};

struct Box {
  double left = 1e9, bottom = 1e9, right = -1e9, top = -1e9;
  void Add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// One contour as SVG path commands in font units (y up), with its signed area.
struct Contour {
  std::string path;
  double area = 0;
};

struct Glyph {
  std::vector<Contour> contours;
  Box box;
};

// Font units to image units: shifted so the glyph is centred across, on the shared baseline.
struct Placement {
  double scale = 1, shiftX = 0, baseline = 0;
  double X(double x) const { return (x + shiftX) * scale; }
  double Y(double y) const { return baseline - y * scale; }
};

struct PathWriter {
  const Placement* place;
  std::vector<Contour>* contours;
  std::ostringstream* out;
};

void Point(std::ostringstream& out, const Placement& place, const FT_Vector* v) {
  out << ' ' << std::round(place.X(v->x) * 100) / 100 << ' ' << std::round(place.Y(v->y) * 100) / 100;
}

int MoveTo(const FT_Vector* to, void* user) {
  auto& writer = *static_cast<PathWriter*>(user);
  if (!writer.out->str().empty()) {
    writer.contours->push_back({writer.out->str() + " Z", 0});
    writer.out->str("");
  }
  *writer.out << 'M';
  Point(*writer.out, *writer.place, to);
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto& writer = *static_cast<PathWriter*>(user);
  *writer.out << " L";
  Point(*writer.out, *writer.place, to);
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& writer = *static_cast<PathWriter*>(user);
  *writer.out << " Q";
  Point(*writer.out, *writer.place, control);
  Point(*writer.out, *writer.place, to);
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto& writer = *static_cast<PathWriter*>(user);
  *writer.out << " C";
  Point(*writer.out, *writer.place, c1);
  Point(*writer.out, *writer.place, c2);
  Point(*writer.out, *writer.place, to);
  return 0;
}

FT_Outline LoadOutline(FT_Face face, unsigned long codepoint) {
  const FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    throw std::runtime_error("the font has no outline for U+" + std::to_string(codepoint));
  return face->glyph->outline;
}

Box BoxOf(FT_Face face, unsigned long codepoint) {
  const FT_Outline outline = LoadOutline(face, codepoint);
  Box box;
  for (int i = 0; i < outline.n_points; ++i) box.Add(outline.points[i].x, outline.points[i].y);
  return box;
}

Glyph ReadGlyph(FT_Face face, unsigned long codepoint, const Placement& place) {
  FT_Outline outline = LoadOutline(face, codepoint);
  Glyph glyph;
  std::ostringstream out;
  PathWriter writer{&place, &glyph.contours, &out};
  const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  FT_Outline_Decompose(&outline, &funcs, &writer);
  if (!out.str().empty()) glyph.contours.push_back({out.str() + " Z", 0});
  int first = 0;
  for (int c = 0; c < outline.n_contours && c < static_cast<int>(glyph.contours.size()); ++c) {
    double area = 0;
    const int last = outline.contours[c];
    for (int i = first; i <= last; ++i) {
      const FT_Vector& a = outline.points[i];
      const FT_Vector& b = outline.points[i == last ? first : i + 1];
      area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    glyph.contours[c].area = area;
    first = last + 1;
  }
  return glyph;
}

std::string AllContours(const Glyph& glyph) {
  std::string path;
  for (const Contour& contour : glyph.contours) path += contour.path + ' ';
  return path;
}

// The contours wound like the largest one: the filled parts, without the holes cut into them.
std::string Silhouette(const Glyph& glyph) {
  const auto largest = std::max_element(glyph.contours.begin(), glyph.contours.end(),
                                        [](const Contour& a, const Contour& b) { return std::abs(a.area) < std::abs(b.area); });
  std::string path;
  for (const Contour& contour : glyph.contours)
    if ((contour.area > 0) == (largest->area > 0)) path += contour.path + ' ';
  return path;
}

void WriteSvg(const std::string& file, double size, const std::string& body) {
  std::ofstream out(file);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size << "\" viewBox=\"0 0 "
      << size << ' ' << size << "\">\n"
      << body << "</svg>\n";
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zelvar-piece-art FONT.ttf OUTPUT_FOLDER\n";
    return 2;
  }
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::cerr << "zelvar-piece-art: cannot open the font " << argv[1] << '\n';
    return 1;
  }
  try {
    // One scale and baseline for all: the largest glyph fills the image, centred upright.
    double largest = 0, lowest = 1e9, highest = -1e9;
    for (const PieceGlyphs& piece : kPieces) {
      for (unsigned long codepoint : {piece.outline, piece.solid}) {
        const Box box = BoxOf(face, codepoint);
        largest = std::max({largest, box.top - box.bottom, box.right - box.left});
        lowest = std::min(lowest, box.bottom);
        highest = std::max(highest, box.top);
      }
    }
    const double size = 100.0;
    const double scale = size * kLargestFill / largest;
    const double baseline = size * 0.5 + (highest + lowest) * 0.5 * scale;
    const double edge = size * kBlackEdge;
    for (const PieceGlyphs& piece : kPieces) {
      const Box box = BoxOf(face, piece.solid);
      const Placement place{scale, size * 0.5 / scale - (box.left + box.right) * 0.5, baseline};
      const Glyph outline = ReadGlyph(face, piece.outline, place);
      const Glyph solid = ReadGlyph(face, piece.solid, place);
      const std::string folder = argv[2];
      WriteSvg(folder + "/white_" + piece.name + ".svg", size,
               "<path fill=\"" + std::string(kWhiteFill) + "\" d=\"" + Silhouette(outline) + "\"/>\n<path fill=\"" + kDark +
                   "\" d=\"" + AllContours(outline) + "\"/>\n");
      std::ostringstream edgeWidth;
      edgeWidth << edge;
      WriteSvg(folder + "/black_" + piece.name + ".svg", size,
               "<path fill=\"" + std::string(kBlackDetail) + "\" stroke=\"" + kBlackDetail + "\" stroke-width=\"" +
                   edgeWidth.str() + "\" stroke-linejoin=\"round\" d=\"" + Silhouette(outline) + "\"/>\n<path fill=\"" +
                   kDark + "\" d=\"" + AllContours(solid) + "\"/>\n");
    }
  } catch (const std::exception& error) {
    std::cerr << "zelvar-piece-art: " << error.what() << '\n';
    return 1;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
