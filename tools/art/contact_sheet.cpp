// Renders pictures through SDL2_image (nanosvg, as the game draws them) into a
// PNG, so the generated art can be checked by eye. Not part of the CMake build.
//
// Build by hand:
//   g++ -std=c++20 -O2 tools/art/contact_sheet.cpp -o build-art/contact_sheet \
//       $(pkg-config --cflags --libs SDL2_image SDL2_ttf sdl2)
//
// Sheet of pictures, each fitted into a square cell, labelled with its name:
//   contact_sheet sheet OUT.png CELL COLS [--font FILE.ttf] FILE.svg...
// One character rig assembled from the layout the art generator writes:
//   contact_sheet rig OUT.png tools/content/rigs.json RIG [TIER] [--font FILE.ttf]
// The rig mode places every part by centre and rotation exactly as the engine
// would (canvas units, y up, counter-clockwise degrees), which shows whether
// the body parts line up.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The command line split in two: the words kept in their order, and the font path. The mode is
// positional[0], so the modes read their own arguments from index 1 on.
struct Args {
    std::vector<std::string> positional;
    std::string font;
};

// The --font pair may stand anywhere, since it is taken out before the rest are counted. A later
// --font replaces an earlier one, and --font as the very last word has no value to take, so it is
// kept as a positional.
Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        if (s == "--font" && i + 1 < argc) {
            a.font = argv[++i];
        } else {
            a.positional.push_back(s);
        }
    }
    return a;
}

// The folder is cut off before the dot is searched, so a dot in a folder name does no harm. Only
// the last extension goes: "a.b/arm.v2.svg" gives "arm.v2".
std::string stem_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Returns a surface that the caller must free, or null when the file can't be loaded. The natural
// size is written only once the first load has worked.
SDL_Surface* load_fitted(const std::string& file, int box, int* natural_w, int* natural_h) {
    SDL_Surface* natural = IMG_Load(file.c_str());
    if (!natural) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    *natural_w = natural->w;
    *natural_h = natural->h;
    // One factor for both sides keeps the proportions, and the cap of 1.0 means a small picture is
    // never enlarged. A 400x100 picture in a box of 200 gets k = 0.5 and becomes 200x50.
    double k = std::min(1.0, std::min(double(box) / natural->w, double(box) / natural->h));
    // At least one pixel, because a very thin picture could otherwise round down to a width or
    // height of zero.
    int w = std::max(1, int(std::lround(*natural_w * k)));
    int h = std::max(1, int(std::lround(*natural_h * k)));
    if (file.size() < 4 || file.substr(file.size() - 4) != ".svg") {
        // Already a raster (a rig drawn earlier): scale it down.
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Copies the alpha as it is. Blending onto the empty transparent surface would multiply
        // the colours by their alpha, and soft edges would darken when the result is blended again
        // onto the sheet.
        SDL_SetSurfaceBlendMode(natural, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(natural, nullptr, scaled, nullptr);
        SDL_FreeSurface(natural);
        return scaled;
    }
    // The first load of an SVG serves only to learn its size. It is then drawn again from the file
    // at the final size, which stays sharper than scaling the pixels.
    SDL_FreeSurface(natural);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Tiles are counted from the corner of r, so each area starts with a dark one wherever it lies.
// Tiles at the right and bottom are clipped to r: with a width of 100 and a step of 16, the
// seventh is 4 wide.
void checker(SDL_Surface* out, SDL_Rect r, int step) {
    for (int y = r.y; y < r.y + r.h; y += step) {
        for (int x = r.x; x < r.x + r.w; x += step) {
            bool dark = ((x - r.x) / step + (y - r.y) / step) % 2 == 0;
            SDL_Rect c{x, y, std::min(step, r.x + r.w - x), std::min(step, r.y + r.h - y)};
            SDL_FillRect(out, &c, dark ? SDL_MapRGB(out->format, 96, 100, 118)
                                       : SDL_MapRGB(out->format, 120, 124, 142));
        }
    }
}

// Centres the text in a strip of width w, or starts at x and crops the right end when the text is
// wider. Without a font it does nothing, so callers need no check.
void label(SDL_Surface* out, TTF_Font* font, const std::string& text, int x, int y, int w) {
    if (!font) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{240, 240, 250, 255});
    if (!t) return;
    SDL_Rect src{0, 0, std::min(t->w, w), t->h};
    SDL_Rect dst{x + std::max(0, (w - t->w) / 2), y, src.w, src.h};
    SDL_BlitSurface(t, &src, out, &dst);
    SDL_FreeSurface(t);
}

int sheet(const Args& a, TTF_Font* font) {
    if (a.positional.size() < 5) return 2;
    const std::string out_file = a.positional[1];
    const int cell = std::stoi(a.positional[2]);
    const int cols = std::stoi(a.positional[3]);
    std::vector<std::string> files(a.positional.begin() + 4, a.positional.end());
    const int label_h = font ? 18 : 0;
    const int pad = 6;
    // With a cell of 100 and a font, each slot is 112 wide and 130 high.
    const int cw = cell + 2 * pad, ch = cell + 2 * pad + label_h;
    // Rounds up so that a part-filled last row gets its space: 7 files in 3 columns give (7 + 2) /
    // 3 = 3 rows.
    const int rows = (int(files.size()) + cols - 1) / cols;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 40, 42, 56));
    for (size_t i = 0; i < files.size(); ++i) {
        int cx = int(i % cols) * cw, cy = int(i / cols) * ch;
        checker(out, SDL_Rect{cx + pad, cy + pad, cell, cell}, 16);
        int nw = 0, nh = 0;
        SDL_Surface* pic = load_fitted(files[i], cell, &nw, &nh);
        // A picture that fails to load leaves its checkered cell empty but still labelled, so the
        // others keep their places.
        if (pic) {
            SDL_Rect dst{cx + pad + (cell - pic->w) / 2, cy + pad + (cell - pic->h) / 2, pic->w,
                         pic->h};
            SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(pic, nullptr, out, &dst);
            SDL_FreeSurface(pic);
        }
        label(out, font, stem_of(files[i]), cx, cy + pad + cell + 1, cw);
    }
    int rc = IMG_SavePNG(out, out_file.c_str()) == 0 ? 0 : 1;
    SDL_FreeSurface(out);
    return rc;
}

int rig(const Args& a, TTF_Font* font) {
    if (a.positional.size() < 4) return 2;
    const std::string out_file = a.positional[1];
    std::ifstream in(a.positional[2]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", a.positional[2].c_str());
        return 1;
    }
    nlohmann::json doc = nlohmann::json::parse(in);
    const std::string name = a.positional[3];
    const int tier = a.positional.size() > 4 ? std::stoi(a.positional[4]) : 1;
    if (!doc["rigs"].contains(name)) {
        std::fprintf(stderr, "no rig %s\n", name.c_str());
        return 1;
    }
    const auto& r = doc["rigs"][name];
    const std::string folder = doc["pictures"].get<std::string>();
    const int w = r["view"][0].get<int>(), h = r["view"][1].get<int>();
    const double ox = r["hip_in_view"][0].get<double>(), oy = r["hip_in_view"][1].get<double>();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    checker(out, SDL_Rect{0, 0, w, h}, 32);
    // The renderer draws straight into the pixels of out, so out must outlive it.
    SDL_Renderer* ren = SDL_CreateSoftwareRenderer(out);
    // Parts are drawn in list order, so later ones cover earlier ones.
    for (const auto& part : r["parts"]) {
        std::string stem = part["picture"].get<std::string>();
        // Only the presence of the key counts, not its value. For tier 3, "arm_t1_left" becomes
        // "arm_t3_left"; a name without "_t1_" stays as it is.
        if (part.contains("tiered")) {
            auto at = stem.find("_t1_");
            if (at != std::string::npos) stem.replace(at, 4, "_t" + std::to_string(tier) + "_");
        }
        SDL_Surface* pic = IMG_Load((folder + "/" + stem + ".svg").c_str());
        if (!pic) {
            std::fprintf(stderr, "%s: %s\n", stem.c_str(), IMG_GetError());
            continue;
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(ren, pic);
        if (part.contains("tint")) {
            const auto& t = part["tint"];
            // Tint channels are fractions from 0 to 1 that multiply the picture's colours; 0.5
            // becomes 127.
            SDL_SetTextureColorMod(tex, Uint8(t[0].get<double>() * 255),
                                   Uint8(t[1].get<double>() * 255), Uint8(t[2].get<double>() * 255));
        }
        // Canvas units, origin at the view centre, y up, rotation counter-clockwise.
        double x = part["at"][0].get<double>() + ox, y = part["at"][1].get<double>() + oy;
        double deg = part.value("rotation", 0.0);
        // Turns a centre with y up into a top left corner with y down. In a 400x600 view, a 40x60
        // part centred at (10, 30) lands at (190, 240).
        SDL_FRect dst{float(w / 2.0 + x - pic->w / 2.0), float(h / 2.0 - y - pic->h / 2.0),
                      float(pic->w), float(pic->h)};
        // SDL turns clockwise, hence the minus sign. The null centre makes it turn about the
        // middle of dst.
        SDL_RenderCopyExF(ren, tex, nullptr, &dst, -deg, nullptr, SDL_FLIP_NONE);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(pic);
    }
    // Finishes any queued drawing before the label is written directly to the surface, so the text
    // ends up on top.
    SDL_RenderPresent(ren);
    label(out, font, name + " tier " + std::to_string(tier), 0, 4, w);
    int rc = IMG_SavePNG(out, out_file.c_str()) == 0 ? 0 : 1;
    SDL_DestroyRenderer(ren);
    SDL_FreeSurface(out);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Args a = parse(argc, argv);
    if (a.positional.empty()) {
        std::fprintf(stderr, "usage: contact_sheet sheet OUT.png CELL COLS [--font F] FILES...\n"
                             "       contact_sheet rig OUT.png RIGS.json NAME [TIER] [--font F]\n");
        return 2;
    }
    // Linear filtering smooths the rotated parts. The hint is read when a texture is created, so
    // it has to be set before rig runs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    // A font that can't be opened gives null, the same as no --font: the picture is made without
    // labels.
    TTF_Font* font = a.font.empty() ? nullptr : TTF_OpenFont(a.font.c_str(), 13);
    // Stays 2 when neither mode matches, the same code the modes return for too few arguments, so
    // one message below covers both.
    int rc = 2;
    if (a.positional[0] == "sheet") rc = sheet(a, font);
    if (a.positional[0] == "rig") rc = rig(a, font);
    if (rc == 2) std::fprintf(stderr, "bad arguments\n");
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return rc;
}
