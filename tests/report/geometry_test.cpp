// The geometry section: the pair line, the helix angle in degrees, minutes and seconds, the
// tool lines read from the tool text, the internal wheel's DIN 3960 line, materials, and one
// golden page.
#include <gtest/gtest.h>

#include "general_test_util.h"
#include "report/section_geometry.h"

namespace tkz::test {
namespace {

using report::Language;

const fs::path kGeometryDir = kSourceDir / "tests" / "data" / "geometry";

ReportCase withGeometry(const std::string& example, const std::string& geometry) {
    ReportCase c{.example = example};
    const std::string path = (kGeometryDir / geometry).string();
    c.edit = [path](toml::table& doc) { doc.insert_or_assign("geometry", path); };
    return c;
}

TEST(GeometrySection, HelixAngleInDegreesMinutesSeconds) {
    const struct {
        double beta;
        const char* text;
    } cases[] = {
        {15.5, " 15° 30' 00''"},
        {-12.25, "-12° 15' 00''"},
        {8.06, " 8° 03' 36''"},
        {0.5, " 0° 30' 00''"},
        {10.9999999, " 11° 00' 00''"},  // 59' 59.9996'' carries into the degrees
        {15.0004, " 15° 00' 01''"},
        {15.00014, " 15° 00' 01''"},  // its minutes text would be in the exponent form
    };
    for (const auto& c : cases) EXPECT_EQ(report::helixAngleDms(c.beta), c.text) << c.beta;
}

TEST(GeometrySection, ToolProfileFromTheToolText) {
    const fs::path dir = resultFolder({.example = "file1"});
    report::ReportData data = report::readReportData(dir);
    ui::TextPrintSink sink;
    report::ReportPrinter printer(Language::Italian, sink, report::approxPrinterMetrics());
    report::Report it(Language::Italian, data, printer);
    report::ReportPrinter printerEn(Language::English, sink, report::approxPrinterMetrics());
    report::Report en(Language::English, data, printerEn);

    const struct {
        const char* tool;
        bool protuberance;
        bool fictitious;
        const char* italian;
    } cases[] = {
        {"Utensile: II  rettifica a mola      Q6", false, false,
         "Profilo: II DIN 3972 - Rettifica o skiving."},
        {"Utensile: III sbarbatura", false, false, "Profilo: III DIN 3972 - Sbarbatura."},
        {"Utensile: I   finitura", true, false,
         "Utensile con protuberanza. Profilo: I DIN 3972 - Finitura d'utensile."},
        {"Utensile: IV  grezzo", false, false, "Profilo: IV DIN 3972 - "},
        // the finishing is looked for in characters 14 to 38 only
        {"Utensile: II  abcdefghijklmnopqrsturettifica", false, false,
         "Profilo: II DIN 3972 - "},
        {"Utensile: II  abcdefghijklmnopqrstrettifica", false, false,
         "Profilo: II DIN 3972 - Rettifica o skiving."},
        {"Utensile: arbitrario, sbarbato", false, true,
         "Profilo utensile: speciale - Dati fittizi - Sbarbatura."},
        {"Utensile: arbitrario", false, false, "Profilo utensile: speciale - "},
        {"", false, false, "Profilo:  DIN 3972 - "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::toolProfileLine(it, c.tool, c.protuberance, c.fictitious), c.italian)
            << c.tool;
    }
    EXPECT_EQ(report::toolProfileLine(en, "Utensile: arbitrario, finito", true, true),
              "Protuberance Tool. Tool profile: special - Fictitious Data - Tool Finishing.");

    // The rest of the text from character 49 on, characters counted as characters.
    const std::string head48 = "Utensile: II  rettifica a mola      Q6 DIN 3962 ";
    ASSERT_EQ(head48.size(), 48u);
    EXPECT_EQ(report::toolTextTail(head48), "");
    EXPECT_EQ(report::toolTextTail(head48 + "18NiCrMo5"), "18NiCrMo5");
    EXPECT_EQ(report::toolTextTail("Utensile: ø" + head48.substr(11) + "42CrMo4"), "42CrMo4");
}

TEST(GeometrySection, MaterialTexts) {
    const struct {
        int code;
        bool hard;
        bool summary;
        const char* text;
    } cases[] = {
        {10, false, false, "ghisa grigia."},
        {15, false, false, "ghisa sferoidale perlitica o bainitica."},
        {15, false, true, "ghisa sferoidale."},
        {20, true, false, "acciaio legato bonificato."},
        {20, false, false, "acciaio non indurito in superficie."},
        {26, false, false, "acciaio bonificato - tempra a induzione non estesa al piede."},
        {28, true, false, "acciaio bonificato - tempra a induzione estesa al piede."},
        {30, true, true, "acciaio cementato."},
        {40, true, false, "acciaio con nitrurazione gassosa."},
        {50, false, false, "acciaio con trattamento di superficie."},
        {99, false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::materialText(c.code, c.hard, c.summary), c.text) << c.code;
    }
}

// The pair line, the face-width suffix, the helix lines and the DIN 3960 line, for each kind
// of pair, in both languages.
TEST(GeometrySection, KindsOfPair) {
    const struct {
        ReportCase c;
        const char* pairLine;
        const char* pairLineEn;
        const char* widthSuffix;
        const char* helix;  // the helix-angle value, "" for none
        double wheelX;      // the DIN 3960 x of the wheel, 0 for none
    } cases[] = {
        {{.example = "file1"},
         "DATI DI COPPIA :  Ingranaggio esterno a denti diritti",
         "GENERAL DATA  -  Spur External Gear Pair", " ", "", 0},
        {{.example = "file2"},
         "DATI DI COPPIA :  Ingranaggio esterno a denti elicoidali",
         "GENERAL DATA  -  Helical External Gear Pair", " ", " ß  = 15", 0},
        {withGeometry("file1", "double_helical"),
         "DATI DI COPPIA :  Ingranaggio esterno a denti bielicoidali",
         "GENERAL DATA  -  Herringbone External Gear Pair", " (di una fascia)", " ß  = 30", 0},
        {{.example = "file3"},
         "DATI DI COPPIA :  Ingranaggio interno a denti diritti",
         "GENERAL DATA  -  Spur Internal Gear Pair", " ", "", -0.4},
    };
    for (const auto& k : cases) {
        const fs::path dir = resultFolder(k.c);
        report::clearMissingTexts();
        const std::vector<Item> it = textsOf(compose(dir, Language::Italian));
        const std::vector<Item> en = textsOf(compose(dir, Language::English));
        EXPECT_TRUE(report::missingTexts().empty()) << report::missingTexts().front();

        SCOPED_TRACE(k.pairLine);
        EXPECT_TRUE(findText(it, k.pairLine));
        EXPECT_TRUE(findText(en, k.pairLineEn));
        EXPECT_EQ(nextText(it, "Larghezza utile di dentatura"), k.widthSuffix);
        if (std::string(k.widthSuffix) == " (di una fascia)") {
            EXPECT_TRUE(findText(en, " (for one Face)"));
        }
        EXPECT_EQ(valueAt(it, "Angolo d'elica di riferimento", 109),
                  *k.helix ? k.helix : "<no Angolo d'elica di riferimento>");
        // whole degrees: no line in degrees, minutes and seconds
        EXPECT_TRUE(textsStarting(it, " ß  = ").size() == (*k.helix ? 1u : 0u));

        const std::vector<Item> din = textsStarting(it, "  ( X =");
        if (k.wheelX == 0) {
            EXPECT_TRUE(din.empty());
        } else {
            ASSERT_EQ(din.size(), 1u);
            EXPECT_EQ(din[0].text, "  ( X = -0,4  secondo DIN 3960)");
            EXPECT_GT(din[0].y, findText(it, "RUOTA 2 INTERNA")->y);
            EXPECT_EQ(textsStarting(en, "  ( X =")[0].text, "  ( X = -0.4  according to DIN 3960)");
        }
    }
}

TEST(GeometrySection, HandMadeValues) {
    const fs::path base = resultFolder({.example = "file2"});
    // A helix angle with a fraction, a virtual pinion diameter, the tool radius codes.
    const EditedFolder edited(base, [](GeocarFile& g) {
        g.beta = 15.5;
        g.q[5] = g.dw1() + 1;
        g.gear[1].rhoA0 = 1000.25;
        g.gear[1].manufacturing = "Utensile: arbitrario, rettifica";
        g.gear[1].spr = 0.02;
        g.gear[2].rhoA0 = 0;
        g.gear[2].da = g.gear[2].Da;
    });
    const std::vector<Item> it = textsOf(compose(edited.path(), Language::Italian));
    EXPECT_EQ(valueAt(it, "Angolo d'elica di riferimento", 109), " ß  = 15,5");
    EXPECT_EQ(textsStarting(it, " ß  = 15°").at(0).x, 109);
    EXPECT_EQ(textsStarting(it, " ß  = 15°").at(0).text, " ß  = 15° 30' 00''");

    const std::string virtualLabel = "Ruote virtuali - Diam. primit. (medio) del pignone reale";
    EXPECT_EQ(valueAt(it, virtualLabel, 106).rfind("Dm1 =", 0), 0u);

    // Pinion: the root-fillet code; wheel: a tool radius of 0.
    const auto fillet = findText(it, "Raccordo di piede in sez. trasversale di raggio: ");
    ASSERT_TRUE(fillet);
    const std::vector<Item> onFillet = [&] {
        std::vector<Item> out;
        for (const Item& i : it) {
            if (i.page == fillet->page && std::fabs(i.y - fillet->y) < 0.5) out.push_back(i);
        }
        return out;
    }();
    ASSERT_EQ(onFillet.size(), 4u);
    EXPECT_EQ(onFillet[1].text, "medio");
    EXPECT_EQ(onFillet[2].text, "ρ");
    EXPECT_EQ(onFillet[3].text, "ft = 0,25 · Mn");
    EXPECT_TRUE(findText(it, "Utensile con protuberanza. Profilo utensile: speciale - Dati "
                             "fittizi - Rettifica o skiving."));
    EXPECT_EQ(nextText(it, "Raggio di arrotondamento di testa dell'utensile: "), "nullo");
    // The wheel's limit diameter equals its tip diameter at 3 decimals: one DaL line only.
    EXPECT_EQ(textsStarting(it, "DaL =").size(), 1u);
}

// Nothing of the section runs into the next item of its line or out of the frame, as
// `tkz report --pdf` lays it out with the real fonts.
TEST(GeometrySection, NothingOverlapsWithTheRealFonts) {
    const ReportCase cases[] = {{.example = "file1"}, {.example = "file3"},
                                withGeometry("file1", "double_helical")};
    for (const ReportCase& c : cases) {
        for (const Language lang : {Language::Italian, Language::English}) {
            expectNothingOverlaps(resultFolder(c), lang, 1, 1);
        }
    }
}

// The geometry page of the spur sample, checked by hand once.
TEST(GeometrySection, GoldenPage) {
    const Composed c = compose(resultFolder({.example = "file1"}), Language::Italian);
    std::string page1;
    for (const std::string& l : c.lines()) {
        if (l.rfind("1 ", 0) == 0) page1 += l + "\n";
    }
    const fs::path golden = kSourceDir / "tests" / "data" / "report" / "geometry" / "file1_page1.txt";
    fs::path out = golden;
    out += ".out";
    std::error_code ec;
    if (fileBytes(golden) == page1) {
        fs::remove(out, ec);
        return;
    }
    fs::create_directories(golden.parent_path());
    std::ofstream(out, std::ios::binary) << page1;
    ADD_FAILURE() << "golden " << golden << " differs (or is missing); this run's page is in "
                  << out;
}

}  // namespace
}  // namespace tkz::test
