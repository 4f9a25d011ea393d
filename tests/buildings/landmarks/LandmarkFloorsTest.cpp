// Every landmark registers the floors its design gives it: the brick lists in their order,
// one ramp and one floor path per floor, each path walked and loaded as its code says.
// The expected tables below are written out from the design, independently of the
// floor tables the game reads.
#include "buildings/BuildingBricksScript.h"
#include "buildings/BuildingOrderManager.h"
#include "engine/Light.h"
#include "engine/RenderSettings.h"
#include "support/BuildingFixture.h"
#include "support/CrewParts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One expected floor. An empty exit or position means that field is not compared, not that it
// should be missing.
struct Row {
    std::string list;
    std::string ramp;
    std::string code;     // S or R<d>, carry letters, +L, +A
    std::string exit;     // the exit point field, where the design names it
    std::string position; // the worker position field, where the design names it
};

// A landmark is known by its three script names. The order of rows is the order in which its
// floors are registered, so a row's index is also the floor index.
struct Landmark {
    std::string bricks, objects, paths;
    std::vector<Row> rows;
};

// Builds one row per floor number from from to to, both included, all with the same code.
// Numbered(8, 9, "R3 b") gives floor_8Bricks on Floor_8thRamp and floor_9Bricks on Floor_9thRamp.
std::vector<Row> Numbered(int from, int to, const std::string& code,
                          const std::string& list = "floor_%Bricks",
                          const std::string& ramp = "Floor_%thRamp") {
    // Replaces the first % only, and the pattern must contain one: find would otherwise return
    // npos and replace would throw.
    auto fill = [](std::string pattern, int n) {
        pattern.replace(pattern.find('%'), 1, std::to_string(n));
        return pattern;
    };
    std::vector<Row> out;
    for (int n = from; n <= to; ++n) {
        // The exit name is always filled in, so every row made here has its exit point compared.
        // The worker position stays unchecked.
        out.push_back({fill(list, n), fill(ramp, n), code, "exitPointFloor_" + std::to_string(n), ""});
    }
    return out;
}

// The first to sixth floors of the twelve-floor layer, all with one code.
std::vector<Row> FirstToSixth(const std::string& code) {
    std::vector<Row> out;
    // List and ramp names are spelled out in pairs because they do not follow one pattern: the
    // list forthFloor goes with fourthFloorRamp.
    for (auto [list, ramp] :
         std::vector<std::pair<std::string, std::string>>{{"firstFloorBricks", "firstFloorRamp"},
                                                          {"secondFloorBricks", "secondFloorRamp"},
                                                          {"thirdFloor", "thirdFloorRamp"},
                                                          {"forthFloor", "fourthFloorRamp"},
                                                          {"fifthFloor", "fifthFloorRamp"},
                                                          {"sixthFloor", "sixthFloorRamp"}}) {
        out.push_back({list, ramp, code, "", ""});
    }
    return out;
}

// Appends the parts in the order given. That order is the laying order of the floors, so moving a
// part changes the floor marks.
std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    std::vector<Row> out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Tests pick landmarks out of this list by position, for example 10 for the Windmill, 12 for
// Building 5 and 14 for Building 7. A new landmark belongs at the end, and any change of order
// means updating those indices. The list is built on the first call and shared afterwards.
const std::vector<Landmark>& Expected() {
    static const std::vector<Landmark> all = [] {
        std::vector<Landmark> l;
        // Many landmarks begin with or contain this same base floor. Those whose base is walked
        // differently, such as Pisa with R5, write their own row.
        const Row base{"baseBricks", "baseRamp", "S b +L +A", "exitBasePoint", "employeeBasePosition"};
        // Thirteen floors: ten named ones, then floor 7 and floors 8 to 9. Floor 7 stands apart
        // because its code carries the +L and +A marks that the last two lack.
        l.push_back(
            {"ChichenItzaBrickScript", "ChichenItzaObjectScript", "ChichenItzaPathScript",
             Join({{base,
                    {"stairsBricks", "stairRamp", "R3 b +L +A", "exitStairPoint", "employeeStairPosition"},
                    {"floorBricks", "floorRamp", "R3 b +L", "exitFloorPoint", ""},
                    {"roofBricks", "roofRamp", "R5 b", "exitRoofPoint", ""},
                    {"firstFloorBricks", "firstFloorRamp", "R3 b +L", "", ""},
                    {"secondFloorBricks", "secondFloorRamp", "R3 b", "", ""},
                    {"thirdFloor", "thirdFloorRamp", "R3 b +L", "", ""},
                    {"forthFloor", "fourthFloorRamp", "R3 b +A", "exitFourthFloorPoint", ""},
                    {"fifthFloor", "fifthFloorRamp", "R3 b +L +A", "", ""},
                    {"sixthFloor", "sixthFloorRamp", "R3 b +L +A", "", ""}},
                   Numbered(7, 7, "R3 b +L +A"),
                   Numbered(8, 9, "R3 b")})});
        // The nine floors between the Eiffel base and its numbered floors share one code, so only
        // their list and ramp names are listed.
        std::vector<Row> eiffelMiddle;
        for (auto [list, ramp] :
             std::vector<std::pair<std::string, std::string>>{{"stairsBricks", "stairRamp"},
                                                              {"floorBricks", "floorRamp"},
                                                              {"roofBricks", "roofRamp"},
                                                              {"firstFloorBricks", "firstFloorRamp"},
                                                              {"secondFloorBricks", "secondFloorRamp"},
                                                              {"thirdFloor", "thirdFloorRamp"},
                                                              {"forthFloor", "fourthFloorRamp"},
                                                              {"fifthFloor", "fifthFloorRamp"},
                                                              {"sixthFloor", "sixthFloorRamp"}}) {
            eiffelMiddle.push_back({list, ramp, "S b +A", "", ""});
        }
        // Floors 10 and 11 are laid before the base, and floor 9 is last and the only winding one.
        // That makes 2 + 1 + 9 + 2 + 1 = 15 floors.
        l.push_back({"EiffelBrickScript", "EiffelObjectsScript", "EiffelPathScript",
                     Join({Numbered(10, 10, "S b +L +A"),
                           Numbered(11, 11, "S b +A"),
                           {base},
                           eiffelMiddle,
                           Numbered(7, 8, "S b +A"),
                           Numbered(9, 9, "R3.5 b +A")})});
        std::vector<Row> moscow = {
            base,
            {"stairsBricks", "stairRamp", "R3 b +A", "exitStairPoint", "employeeBasePosition"},
            {"floorBricks", "floorRamp", "S b +A", "", ""},
            {"roofBricks", "roofRamp", "R3 b +A", "", ""}};
        moscow = Join({moscow, FirstToSixth("R3 b +A")});
        // Floors 7 to 25 wind at distance 3, except 10 and 20, which are straight. The copy in
        // moscow is changed, because the generated row is const.
        for (const Row& r : Numbered(7, 25, "R3 b +A")) {
            moscow.push_back(r);
            if (r.list == "floor_10Bricks" || r.list == "floor_20Bricks") {
                moscow.back().code = "S b +A";
            }
        }
        l.push_back({"MoscoBricks", "MoscoObjects", "MoscoPaths", moscow});
        // The roof is laid between the third and fourth floors, and there is no fifth floor. The
        // portions follow after the sixth.
        std::vector<Row> parthenon = {
            base,
            {"stairsBricks", "stairRamp", "R3 b +L +A", "", ""},
            {"floorBricks", "floorRamp", "R3 b +A", "", ""},
            {"firstFloorBricks", "firstFloorRamp", "R3 b +A", "", ""},
            {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
            {"thirdFloor", "thirdFloorRamp", "R2.5 b +A", "", ""},
            {"roofBricks", "roofRamp", "S b +A", "", ""},
            {"forthFloor", "fourthFloorRamp", "R2.5 b +A", "", ""},
            {"sixthFloor", "sixthFloorRamp", "R2.5 b +A", "", ""},
            {"Portion1", "Portion1_Ramp", "R3 b +A", "Portion1_exit_Point", "Portion1_employee_Position"}};
        // Portion1 is written out above because it alone checks a worker position and lacks the +L
        // mark.
        for (int n = 2; n <= 6; ++n) {
            const std::string p = "Portion" + std::to_string(n);
            parthenon.push_back({p, p + "_Ramp", "R3 b +L +A", p + "_exit_Point", ""});
        }
        l.push_back({"ParthenonBicks", "ParthenonObjects", "ParthenonPaths", parthenon});
        // The fifth and sixth floors come first and the base third, so floor index 0 is fifthFloor
        // here.
        l.push_back({"PisaTowerBrickScript",
                     "PisaTowerObjectScript",
                     "PisaTowerPathScript",
                     {{"fifthFloor", "fifthFloorRamp", "S b +L +A", "exitFifthFloorPoint", ""},
                      {"sixthFloor", "sixthFloorRamp", "R4 b +L +A", "", ""},
                      {"baseBricks", "baseRamp", "R5 b +L +A", "exitBasePoint", ""},
                      {"stairsBricks", "stairRamp", "R5 b +L", "", ""},
                      {"floorBricks", "floorRamp", "R5 b", "", ""},
                      {"roofBricks", "roofRamp", "R5 b", "", ""},
                      {"firstFloorBricks", "firstFloorRamp", "R5 b", "", ""},
                      {"secondFloorBricks", "secondFloorRamp", "R5 b", "", ""},
                      {"thirdFloor", "thirdFloorRamp", "R5 b", "", ""},
                      {"forthFloor", "fourthFloorRamp", "R4 b", "", ""}}});
        // Floor 13 is laid between the third and fourth floors. Floors 9 to 12 have brick-like
        // list names but carry wood and mirror in turn, so the kind of floor has to be read from
        // the code and not from the list name.
        l.push_back(
            {"SchoolBricks", "SchoolObjects", "SchoolPaths",
             Join({{base,
                    {"stairsBricks", "stairRamp", "S b +L +A", "exitStairPoint", "employeeBasePosition"},
                    {"floorBricks", "floorRamp", "S b +L +A", "", ""},
                    {"roofBricks", "roofRamp", "S b +L +A", "", ""},
                    {"firstFloorBricks", "firstFloorRamp", "S b +L +A", "", ""},
                    {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
                    {"thirdFloor", "thirdFloorRamp", "R3 b +A", "", ""}},
                   Numbered(13, 13, "R3 b +A"),
                   {{"forthFloor", "fourthFloorRamp", "S b +A", "", ""},
                    {"fifthFloor", "fifthFloorRamp", "R3 b +A", "", ""},
                    {"sixthFloor", "sixthFloorRamp", "S b +A", "", ""}},
                   Numbered(7, 8, "R3 b +A"),
                   Numbered(9, 9, "R3 w +A"),
                   Numbered(10, 10, "R3 m +A"),
                   Numbered(11, 11, "R3 w +A"),
                   Numbered(12, 12, "R3 m +A")})});
        // Wood and mirror reuse the ramp and exit of the sixth floor, so three rows in a row name
        // sixthFloorRamp.
        const std::vector<Row> layer4 = {
            base,
            {"stairsBricks", "stairRamp", "S b +L +A", "exitStairPoint", "employeeBasePosition"},
            {"floorBricks", "floorRamp", "S b +L +A", "", ""},
            {"roofBricks", "roofRamp", "S b +L +A", "", ""},
            {"firstFloorBricks", "firstFloorRamp", "R3 b +A", "", ""},
            {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
            {"thirdFloor", "thirdFloorRamp", "R3 b +A", "", ""},
            {"forthFloor", "fourthFloorRamp", "R3 b +A", "", ""},
            {"fifthFloor", "fifthFloorRamp", "R3 b +A", "", ""},
            {"sixthFloor", "sixthFloorRamp", "R3 b +A", "exitSixthFloorPoint", ""},
            {"windowsWood", "sixthFloorRamp", "R3 w +L +A", "exitSixthFloorPoint", ""},
            {"mirrorObjects", "sixthFloorRamp", "R3 m +L +A", "exitSixthFloorPoint", ""}};
        l.push_back({"OperaBricks", "OperaObjects", "OperaPath", layer4});
        // The roof comes after the second floor, at index 5, and the remaining floors follow it.
        std::vector<Row> taj = {base,
                                {"stairsBricks", "stairRamp", "R3 b +L +A", "", ""},
                                {"floorBricks", "floorRamp", "S b +L +A", "", ""},
                                {"firstFloorBricks", "firstFloorRamp", "R3 b +A", "", ""},
                                {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
                                {"roofBricks", "roofRamp", "S b +A", "", ""},
                                {"thirdFloor", "thirdFloorRamp", "R3 b +A", "", ""},
                                {"forthFloor", "fourthFloorRamp", "R3 b +A", "", ""},
                                {"fifthFloor", "fifthFloorRamp", "R3 b +A", "", ""}};
        // Here the ramp name is simply the list name plus "Ramp". The four floors from eightFloor
        // on stand at the seventh floor's worker position, while for sixthFloor and seventhFloor
        // the position is left unchecked.
        for (const char* f :
             {"sixthFloor", "seventhFloor", "eightFloor", "nineFloor", "tenthFloor", "eleventhFloor"}) {
            std::string ramp = std::string(f) + "Ramp";
            taj.push_back({f, ramp, "R3 b +L", "",
                           std::string(f) == "sixthFloor" || std::string(f) == "seventhFloor"
                               ? ""
                               : "employeeSeventhFloorPosition"});
        }
        l.push_back({"TajMahalBricksScript", "TajMahalObjectsScript", "TajMahalPathScript", taj});
        // A separate landmark from the one before it, with three floors. The script names differ
        // in spelling and letter case, so they must be kept exactly as written.
        l.push_back({"tajMehalBricksScript",
                     "tajMehalObjectsScript",
                     "tajMehalPathScript",
                     {base,
                      {"stairsBricks", "stairRamp", "S b +L +A", "", ""},
                      {"floorBricks", "floorRamp", "S b +L +A", "", ""}}});
        // Its base winds at distance 5, so the shared base row does not fit. No exit or worker
        // position is compared for this landmark.
        l.push_back({"TempleHeavenBrickScript",
                     "TempleHeavenObjectScript",
                     "TempleHeavenPathScript",
                     {{"baseBricks", "baseRamp", "R5 b +L +A", "", ""},
                      {"stairsBricks", "stairRamp", "R5 b +L", "", ""},
                      {"floorBricks", "floorRamp", "R5 b +L +A", "", ""},
                      {"roofBricks", "roofRamp", "R5 b +L +A", "", ""},
                      {"firstFloorBricks", "firstFloorRamp", "R5 b +L +A", "", ""},
                      {"secondFloorBricks", "secondFloorRamp", "R5 b", "", ""},
                      {"thirdFloor", "thirdFloorRamp", "R5 b", "", ""},
                      {"forthFloor", "fourthFloorRamp", "R4 b", "", ""},
                      {"fifthFloor", "fifthFloorRamp", "R4 b +L +A", "", ""}}});
        // The brick list eightFloor stands after wood and mirror. Bricks are counted apart from
        // wood and mirror pieces, so its floor gets the same mark as the wood floor at index 9.
        l.push_back(
            {"Wind_Mill_Briks",
             "Wind_Mill_objects",
             "Wind_Mill_Path",
             {{"baseBricks", "baseRamp", "R3.5 b +L +A", "", ""},
              {"stairsBricks", "stairRamp", "R3.5 b +A", "", "employeeStairsPosition"},
              {"floorBricks", "floorRamp", "R3.5 b +A", "", ""},
              {"firstFloorBricks", "firstFloorRamp", "R3 b +A", "", ""},
              {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
              {"thirdFloor", "thirdFloorRamp", "R3 b +A", "", ""},
              {"forthFloor", "fourthFloorRamp", "R3 b +A", "", ""},
              {"fifthFloor", "fifthFloorRamp", "R3 b +A", "", ""},
              {"sixthFloor", "sixthFloorRamp", "R3 b +A", "", ""},
              {"windowsWood", "SevenFloorRamp", "S w +A", "", ""},
              {"mirrorObjects", "NineFloorRamp", "R3 m +A", "exit9thFloorPoint", "employee9thFloorPosition"},
              {"eightFloor", "eightFloorRamp", "R3 b +A", "exit8THFloorPoint", "employee8THFloorPosition"}}});
        // One floor comes before the base and uses roofRamp, although no row here has a list
        // called roofBricks.
        std::vector<Row> london = {{"Basreno1Floor", "roofRamp", "S b +L +A", "exitemployeeBaseno1FloorPoint",
                                    "employeeBaseno1FloorPosition"},
                                   base,
                                   {"stairsBricks", "stairRamp", "R3.5 b +A", "", "employee_Stairs_Position"},
                                   {"floorBricks", "floorRamp", "R3.5 b +A", "", ""}};
        london = Join(
            {london, FirstToSixth("R3 b +A"), {{"seventhFloor", "seventhFloorRamp", "R3.5 b +A", "", ""}}});
        // These names and the ramp names below are paired by index, 22 of each. The spelling is
        // uneven, and both arrays must keep it, since objects are created and found by these
        // strings.
        const std::vector<std::string> londonLists = {
            "eightFloor",       "ninethFloor",     "tenthFloor",      "ElevenththFloor", "twelveFloor",
            "thirteenFloor",    "fourteenFloor",   "fifteenFloor",    "sixteenFloor",    "seventeenFloor",
            "eightteenFloor",   "nineteenFloor",   "twentyFloor",     "twentyoneFloor",  "twentytwoFloor",
            "twentythreeFloor", "twentyfourFloor", "twentyfiveFloor", "twentysixFloor",  "twentysevenFloor",
            "twentyeightFloor", "twentynineFloor"};
        const std::vector<std::string> londonRamps = {
            "eightFloorRamp",       "NineFloorRamp",       "TenFloorRamp",       "elevenFloorRamp",
            "twelveFloorRamp",      "thirteenFloorRamp",   "fourteenFloorRamp",  "fifteenFloorRamp",
            "sixteenFloorRamp",     "SeventeenFloorRamp",  "eighteenloorRamp",   "nineteenFloorRamp",
            "twentyfloorRamp",      "twentyoneFloorRamp",  "twentytwoFloorRamp", "twentythreeFloorRamp",
            "twentyfourFloorRamp",  "twentyfiveFloorRamp", "twentysixFloorRamp", "twentysevenFloorRamp",
            "twentyeightFloorRamp", "twentynineFloorRamp"};
        for (std::size_t i = 0; i < londonLists.size(); ++i) {
            // Only the first and last of these floors name an exit: index 0 is eightFloor and
            // index 21 is twentynineFloor.
            london.push_back({londonLists[i], londonRamps[i], "R3 b +A",
                              i == 0    ? "exit8THFloorPoint"
                              : i == 21 ? "exit29thFloorPoint"
                                        : "",
                              ""});
        }
        l.push_back({"london_briks", "london_objects", "london_path", london});

        // Six minar floors come first, all on the base ramp, so the shared base row lands at index
        // 6.
        std::vector<Row> b5;
        for (int n = 1; n <= 6; ++n) {
            b5.push_back({"minar_" + std::to_string(n), "baseRamp", "S b +L +A",
                          "exitPointMinar" + std::to_string(n), "employeeBasePosition"});
        }
        b5.push_back(base);
        b5.push_back({"stairsBricks", "stairRamp", "S b +L +A", "", "employeeBasePosition"});
        b5.push_back({"floorBricks", "floorRamp", "S b +L +A", "", ""});
        b5.push_back({"roofBricks", "roofRamp", "S b +L +A", "", ""});
        // The ramps are left empty here and filled in by position further down, so only list and
        // code are given. A row added in this table shifts each later floor against the ramp list.
        const std::vector<std::pair<std::string, std::string>> b5Upper = {
            {"secondFloorBricks", "R4 b +L +A"},
            {"thirdFloor", "R4 b +L +A"},
            {"forthFloor", "R4 b +A"},
            {"fifthFloor", "R4 b +A"},
            {"sixthFloor", "R4 b +A"},
            {"seventhFloorBricks", "R4 b +A"},
            {"eighthFloorBricks", "R4 b +L +A"},
            {"ninthFloorBricks", "S b +L +A"},
            {"tenthFloorBricks", "R4 b"},
            {"eleventhFloorBricks", "S bw"},
            {"twelfthFloorBricks", "R4 b +L +A"},
            {"thirteenthFloorBricks", "R4 b +L +A"},
            {"fourteenthFloorBricks", "R4 b +L +A"},
            {"fifteenthFloorBricks", "R4 bm"}};
        for (const auto& [list, code] : b5Upper) {
            b5.push_back({list, "", code, list == "seventhFloorBricks" ? "exit7ThFloorPoint" : "", ""});
        }
        // Produces minar_11, minar_12, minar_21 and so on up to minar_62, twelve floors at indices
        // 24 to 35. Only minar_11 carries bricks alone; the others carry brick and mirror.
        for (int m = 1; m <= 6; ++m) {
            for (int k = 1; k <= 2; ++k) {
                const std::string top = "minar_" + std::to_string(m) + std::to_string(k);
                b5.push_back({top, "", top == "minar_11" ? "R5 b +L +A" : "R5 bm +A", "exitPointMinars",
                              "employeeMinarPosition"});
            }
        }
        b5.push_back({"sixteenthFloorBricks", "", "R4 bm +A", "exit16ThFloorPoint", ""});
        b5.push_back({"seventeenFloorBricks", "", "R4 b", "exit17ThFloorPoint", ""});
        b5.push_back({"window1Mirror", "", "S m +A", "exitPointWindow1", "employeeBasePosition"});
        b5.push_back({"window2Mirror", "", "S m", "exitPointWindow2", "employeeBasePosition"});
        // Its forty ramps in their own order.
        std::vector<std::string> ramps5(7, "baseRamp");
        // With the seven base ramps before them these make forty, one per floor. At indices 36 and
        // 37 the two upper brick floors get baseRamp, and the two window floors at 38 and 39 get
        // the sixteenth and seventeenth floor ramps.
        for (const char* r : {"stairRamp",
                              "floorRamp",
                              "roofRamp",
                              "secondFloorRamp",
                              "thirdFloorRamp",
                              "fourthFloorRamp",
                              "fifthFloorRamp",
                              "sixthFloorRamp",
                              "seventhFloorRamp",
                              "eigthFloorRamp",
                              "ninthFloorRamp",
                              "tenthFloorRamp",
                              "eleventhFloorRamp",
                              "twelfthFloorRamp",
                              "thirteenthFloorRamp",
                              "fourteenthFloorRamp",
                              "fifteenthFloorRamp",
                              "minarRamp1",
                              "minarRamp11",
                              "minarRamp2",
                              "minarRamp21",
                              "minarRamp3",
                              "minarRamp31",
                              "minarRamp4",
                              "minarRamp41",
                              "minarRamp5",
                              "minarRamp51",
                              "minarRamp6",
                              "minarRamp61",
                              "baseRamp",
                              "baseRamp",
                              "sixteenthFloorRamp",
                              "seventeenFloorRamp"}) {
            ramps5.push_back(r);
        }
        // Replaces the ramp of each row, including the names given to the first ten rows above.
        // The double bound keeps the loop inside both lists.
        for (std::size_t k = 0; k < b5.size() && k < ramps5.size(); ++k) {
            b5[k].ramp = ramps5[k];
        }
        l.push_back({"Building5BrickScript", "Building5ObjectsScript", "Building5PathScript", b5});

        std::vector<Row> b6 = {base,
                               {"stairsBricks", "stairRamp", "S b +L +A", "", ""},
                               {"floorBricks", "floorRamp", "R3 b +A", "", ""},
                               {"roofBricks", "roofRamp", "R3 b +A", "", ""},
                               {"firstFloorBricks", "firstFloorRamp", "R3 b +A", "", ""},
                               {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
                               {"thirdFloor", "thirdFloorRamp", "R3 b +A", "", ""},
                               {"forthFloor", "fourthFloorRamp", "R3 b +A", "", ""},
                               {"fifthFloor", "fifthFloorRamp", "R3 b +A", "", ""},
                               {"sixthFloor", "sixthFloorRamp", "S b +A", "", ""}};
        for (int n = 7; n <= 21; ++n) {
            // The conditions are tried from the top, so 17 and 18 are settled before the test for
            // 19 and above. What is left, 9 to 15, gets the last code: floor 12 is "R3 b +A",
            // floor 20 is "R3 b +L +A".
            const std::string code = n == 7 || n == 16    ? "S b +A"
                                     : n == 8             ? "R3 b"
                                     : n == 17 || n == 18 ? "S b +L +A"
                                     : n >= 19            ? "R3 b +L +A"
                                                          : "R3 b +A";
            b6.push_back({"bricks" + std::to_string(n) + "thFloor", "Ramp" + std::to_string(n) + "thFloor",
                          code, "exit" + std::to_string(n) + "ThFloorPoint", ""});
        }
        l.push_back({"Building6BrickScript", "Building6ObjectsScript", "Building6PathScript", b6});

        // Base and stairs are followed by four more stair floors, so floorBricks only comes at
        // index 6.
        std::vector<Row> b7 = {
            base, {"stairsBricks", "stairRamp", "S b +L +A", "exitStairPoint", "employeeStairPosition"}};
        for (int n = 1; n <= 4; ++n) {
            const std::string s = std::to_string(n);
            b7.push_back({"Stairs_" + s + "Bricks", "stair_" + s + "Ramp", n == 1 ? "R3 b" : "R3 b +A",
                          "exitStair_" + s + "Point", "employee_AllStairPosition"});
        }
        // The lists run sixth, fifth, fourth while their ramps run fourth, fifth, sixth, so only
        // fifthFloor keeps the ramp of its own name. These are indices 11 to 13.
        for (const Row& r :
             std::vector<Row>{{"floorBricks", "floorRamp", "S b +A", "exitFloorPoint", ""},
                              {"roofBricks", "roofRamp", "S b +A", "exitRoofPoint", ""},
                              {"firstFloorBricks", "firstFloorRamp", "S b +A", "", ""},
                              {"secondFloorBricks", "secondFloorRamp", "R3 b +A", "", ""},
                              {"thirdFloor", "thirdFloorRamp", "S b +A", "", ""},
                              {"sixthFloor", "fourthFloorRamp", "R3.5 b +A", "exitSixthFloorPoint", ""},
                              {"fifthFloor", "fifthFloorRamp", "R3.5 b +A", "exitFifthFloorPoint", ""},
                              {"forthFloor", "sixthFloorRamp", "R3.5 b +A", "exitFourthFloorPoint", ""}}) {
            b7.push_back(r);
        }
        // Straight and winding floors alternate from 7 to 10, so each is generated on its own, and
        // 11 and 12 share a code.
        for (const Row& r :
             Join({Numbered(7, 7, "R3 b +A"), Numbered(8, 8, "S b +A"), Numbered(9, 9, "R3 b +A"),
                   Numbered(10, 10, "S b +A"), Numbered(11, 12, "R3 b +A")})) {
            b7.push_back(r);
        }
        // Wood and mirror lie on numbered ramps 13 and 14, but keep their own list names.
        b7.push_back(
            {"windowsWood", "Floor_13thRamp", "R3 w +A", "exitPointFloor_13", "employeePositionFloor_13"});
        b7.push_back({"mirrorObjects", "Floor_14thRamp", "R3 m +A", "exitPointFloor_14", ""});
        l.push_back({"Building7BrickScript", "Building7ObjectsScript", "Building7PathScript", b7});
        return l;
    }();
    return all;
}

// Tells whether a floor takes its items from the wood and mirror list. A code with b counts as a
// brick floor even when w or m follows: "S bw" is false, "R3 w +A" is true.
bool IsDoorList(const Row& r) {
    return r.code.find('b') == std::string::npos;
}

class LandmarkFloorsTest : public BuildingFixture {
protected:
    // Places a landmark whose k-th list holds k + 1 pieces, so that its floor marks show
    // which list each floor begins with.
    void PlaceLandmark(const Landmark& l) {
        // List names are the map's keys, so each may occur only once within a landmark; a repeated
        // name would replace the earlier count.
        std::map<std::string, std::vector<int>> lists;
        for (std::size_t k = 0; k < l.rows.size(); ++k) {
            lists[l.rows[k].list] = {static_cast<int>(k) + 1};
        }
        // MakeBuilding takes the scripts as bricks, paths, objects, which is not the order of the
        // fields in Landmark.
        Place(MakeBuilding({l.bricks, l.paths, l.objects}, lists));
    }
};

TEST_F(LandmarkFloorsTest, EveryLandmarkRegistersTheFloorsOfItsDesign) {
    ASSERT_TRUE(BuildingScripts::LandmarkCatalogue::Get().Error().empty())
        << BuildingScripts::LandmarkCatalogue::Get().Error();
    ASSERT_EQ(Expected().size(), 15u);
    for (const Landmark& l : Expected()) {
        SCOPED_TRACE(l.bricks);
        // Each landmark starts from a fresh state, so floors registered for the one before cannot
        // be counted with its own.
        Restart();
        PlaceLandmark(l);
        const auto& group = Group();
        const auto& floors = Floors();
        // The three sizes are required before the loop, since it indexes all three lists by the
        // row number.
        ASSERT_EQ(group.floorIndexList.size(), l.rows.size());
        ASSERT_EQ(floors.size(), l.rows.size());
        ASSERT_EQ(group.rampsList.size(), l.rows.size());

        // Bricks are laid in list order, then wood and mirror pieces in list order; a wood
        // or mirror floor is marked by the items registered before it.
        int laidBricks = 0;
        int laidDoors = 0;
        for (std::size_t k = 0; k < l.rows.size(); ++k) {
            const Row& row = l.rows[k];
            SCOPED_TRACE("floor " + std::to_string(k) + " " + row.list);
            // The mark is read before the floor's own pieces are added. In School the bricks end
            // at 1 + 2 + ... + 13 = 91, so the first wood floor is marked 91. It holds 14 pieces,
            // so the mirror floor after it is marked 91 + 14 = 105.
            const int mark = IsDoorList(row) ? laidBricks + laidDoors : laidBricks;
            (IsDoorList(row) ? laidDoors : laidBricks) += static_cast<int>(k) + 1;
            EXPECT_EQ(group.floorIndexList[k], mark);

            const Managers::FloorPath& f = floors[k];
            // The floor's fields are gathered back into a code and both sides are compared as
            // text. One failure line then shows each difference in the notation of the tables,
            // whatever spelling the row used.
            auto code = BuildingScripts::FloorCode::Parse(row.code);
            ASSERT_TRUE(code.has_value()) << row.code;
            BuildingScripts::FloorCode got;
            got.isRotate = f.isPathRotate;
            got.distanceToPlaceBrick = f.brickPlaceDistance;
            got.isBrick = f.isBrick;
            got.isWood = f.isWood;
            got.isMirror = f.isMirror;
            got.isLastRampActive = f.isLastRampActive;
            got.isAllRampsActive = f.isAllRampsActive;
            EXPECT_EQ(got.ToString(), code->ToString());

            // Compares the object itself, so two floors that share a ramp must point to the same
            // one.
            EXPECT_EQ(group.rampsList[k], Find("Ramps/" + row.ramp)) << row.ramp;
            if (!row.exit.empty()) {
                EXPECT_EQ(f.exitPoint, &Find("Unit0/" + row.exit)->transform()) << row.exit;
            }
            if (!row.position.empty()) {
                EXPECT_EQ(f.employeeFloorPosition, &Find("Unit0/" + row.position)->transform())
                    << row.position;
            }
        }
    }
}

// The Windmill lays its eighth floor's bricks right after the sixth floor's; their floor
// starts where the wood stage does, so they go up the wood stage's path, and the eighth
// floor itself is never entered.
TEST_F(LandmarkFloorsTest, WindmillCarriesItsEighthFloorUpTheWoodPath) {
    const Landmark& mill = Expected()[10];
    // Guards the index above: if the list is reordered the test stops here instead of checking
    // another landmark.
    ASSERT_EQ(mill.bricks, "Wind_Mill_Briks");
    PlaceLandmark(mill);
    const auto& marks = Group().floorIndexList;
    // Rows 0 to 8 hold 1 + 2 + ... + 9 = 45 bricks, so both floors are marked 45.
    EXPECT_EQ(marks[11], marks[9]);
    int sixth = 0;
    for (int k = 0; k <= 8; ++k) {
        sixth += k + 1;
    }
    // After these 45 items the next request gives the first brick of the eighth floor.
    Take(sixth); // every brick up to the sixth floor
    engine::GameObject* eighth = gm->GetCurrentBrick(0);
    ASSERT_NE(eighth, nullptr);
    // A piece hangs two levels below its list object, so the list's name is found at the
    // grandparent.
    EXPECT_EQ(eighth->transform().Parent()->Parent()->gameObject().Name(), "eightFloor");
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 9);
    EXPECT_TRUE(Floors()[9].isWood && !Floors()[9].isBrick);
    // Drains all that is left. The floor index may move on to the mirror stage, 10, but must not
    // reach 11.
    while (gm->GetCurrentBrick(0) != nullptr) {
        EXPECT_NE(gm->bricks[0].currentFloorIndex, 11);
    }
    EXPECT_EQ(gm->bricks[0].currentFloorIndex, 10);
}

// London's first floor shows the roof ramp; Building 7 lays its sixth, fifth and fourth
// floor lists in that order under the fourth, fifth and sixth floor ramps.
TEST_F(LandmarkFloorsTest, LondonStartsOnTheRoofRampAndBuilding7ReversesThreeFloors) {
    PlaceLandmark(Expected()[11]);
    // The first list holds a single piece, so one item is enough to enter floor 0 and show its
    // ramp.
    Take(1);
    EXPECT_TRUE(Find("Ramps/roofRamp")->ActiveSelf());
    EXPECT_FALSE(Find("Ramps/baseRamp")->ActiveSelf());

    Restart();
    const Landmark& b7 = Expected()[14];
    ASSERT_EQ(b7.bricks, "Building7BrickScript");
    PlaceLandmark(b7);
    const auto& bricks = gm->bricks[0].listOfBricks;
    const auto& marks = Group().floorIndexList;
    // Names the list that a floor's first brick came from. It works for brick floors only, because
    // the mark is used as an index into the brick list. Floor 11 follows 1 + 2 + ... + 11 = 66
    // bricks, so it looks at brick 66.
    auto listOf = [&](int floor) {
        return bricks[static_cast<std::size_t>(marks[static_cast<std::size_t>(floor)])]
            ->transform()
            .Parent()
            ->Parent()
            ->gameObject()
            .Name();
    };
    EXPECT_EQ(listOf(11), "sixthFloor");
    EXPECT_EQ(listOf(12), "fifthFloor");
    EXPECT_EQ(listOf(13), "forthFloor");
    EXPECT_EQ(Group().rampsList[11], Find("Ramps/fourthFloorRamp"));
    EXPECT_EQ(Group().rampsList[13], Find("Ramps/sixthFloorRamp"));
}

// Building 5's bw and bm floors are brick floors: their items are bricks, and a worker
// carries the brick, which it chooses before wood and mirror.
TEST_F(LandmarkFloorsTest, Building5CarriesBricksOnItsDoubleMarkedFloors) {
    const Landmark& b5 = Expected()[12];
    ASSERT_EQ(b5.bricks, "Building5BrickScript");
    PlaceLandmark(b5);
    const auto& marks = Group().floorIndexList;
    for (std::size_t k = 0; k < b5.rows.size(); ++k) {
        const auto& f = Floors()[k];
        // Selects floors that carry bricks together with wood or mirror. A mark beyond the brick
        // list would mean that their items had been registered as wood or mirror pieces.
        if (f.isBrick && (f.isWood || f.isMirror)) {
            // the floor's first item is in the brick list
            EXPECT_LT(marks[k], static_cast<int>(gm->bricks[0].listOfBricks.size())) << b5.rows[k].list;
        }
    }
    EXPECT_TRUE(Floors()[19].isBrick && Floors()[19].isWood);   // eleventhFloorBricks: S bw
    EXPECT_TRUE(Floors()[23].isBrick && Floors()[23].isMirror); // fifteenthFloorBricks: R4 bm
}

TEST_F(LandmarkFloorsTest, LandmarksSetTheSceneLightAndBuilding7ItsFog) {
    // Colours are in 0 to 255 and are scaled when compared. The turns field tells whether the
    // landmark also rotates the light. The Eiffel row must stay last, because the fog check after
    // the loop uses the building that was placed last.
    struct Case {
        int index;
        glm::vec3 color;
        float shadow;
        bool turns;
    } cases[] = {
        {0, {255, 244, 244}, 1.0f, false},  // Chichen Itza
        {2, {255, 244, 244}, 0.8f, false},  // Moscow
        {3, {255, 244, 244}, 0.8f, true},   // Parthenon
        {5, {233, 233, 233}, 1.0f, false},  // School
        {7, {192, 192, 192}, 1.0f, true},   // Taj Mahal
        {9, {224, 224, 224}, 1.0f, false},  // Temple of Heaven
        {10, {238, 226, 181}, 1.0f, false}, // Windmill
        {13, {245, 245, 245}, 1.0f, false}, // Building 6
        {14, {255, 244, 244}, 1.0f, true},  // Building 7
        {1, {255, 244, 238}, 1.0f, false},  // Eiffel: unchanged
    };
    for (const Case& c : cases) {
        const Landmark& l = Expected()[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE(l.bricks);
        Restart();
        auto& sun = world.CreateObject("Directional light");
        auto& light = sun.AddComponent<engine::Light>();
        // The starting colour equals the one expected for the Eiffel row, so that row shows that
        // the light is left alone.
        light.color = glm::vec3(1.0f, 244.0f / 255.0f, 238.0f / 255.0f);
        sun.transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
        // One piece per list is enough here, since only the light is examined.
        auto tree = [&] {
            std::map<std::string, std::vector<int>> lists;
            for (std::size_t k = 0; k < l.rows.size(); ++k) {
                lists[l.rows[k].list] = {1};
            }
            return MakeBuilding({l.bricks, l.paths, l.objects}, lists);
        }();
        // This child is the building's own reference object, apart from the scene light created
        // above. Its rotation is far from the light's 10 degrees, so that taking it over can be
        // told from keeping the old one.
        tree["children"].push_back({{"name", "Sun"}, {"rot", {40, 60, 0}}});
        for (auto& child : tree["children"]) {
            if (child["name"] == "Unit0") {
                // The first component is the bricks script, and the reference is given by the
                // child's name. It must be set in the tree before Place builds the objects.
                child["components"][0]["directionalLight"] = "Sun";
            }
        }
        Place(tree);
        EXPECT_NEAR(light.color.r, c.color.r / 255.0f, 1e-3f);
        EXPECT_NEAR(light.color.g, c.color.g / 255.0f, 1e-3f);
        EXPECT_NEAR(light.color.b, c.color.b / 255.0f, 1e-3f);
        EXPECT_FLOAT_EQ(light.shadowStrength, c.shadow);
        // The angle of the whole rotation is used, so no single axis matters. An untouched light
        // stays at 10 degrees, while a turn by (40, 60, 0) is about 71, and 20 lies clearly
        // between.
        const float turn = glm::degrees(glm::angle(sun.transform().Rotation()));
        EXPECT_EQ(turn > 20.0f, c.turns) << turn;
        // Removed at once, before the next round creates another light of the same name.
        world.DestroyImmediate(sun);
    }

    // The fog is Building 7's alone, and only when asked for.
    auto* bricks = building->GetComponentInChildren<BuildingScripts::BuildingBricksScript>();
    auto& settings = world.AddSystem<engine::RenderSettings>();
    bricks->fogSettings();
    EXPECT_FALSE(settings.fog); // Eiffel has none
    Restart();
    PlaceLandmark(Expected()[14]);
    // Placing the landmark is not enough: the fog values are checked only after this call.
    building->GetComponentInChildren<BuildingScripts::BuildingBricksScript>()->fogSettings();
    EXPECT_TRUE(settings.fog);
    EXPECT_NEAR(settings.fogColor.r, 172.0f / 255.0f, 1e-3f);
    EXPECT_NEAR(settings.fogColor.g, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(settings.fogStart, 65.0f);
    EXPECT_FLOAT_EQ(settings.fogEnd, 115.0f);
    EXPECT_FLOAT_EQ(settings.flareFadeSpeed, 3.0f);
    EXPECT_FLOAT_EQ(settings.flareStrength, 1.0f);
}

// On the world map Pisa, the Taj Mahal and the Temple of Heaven register no paths, and
// the Taj Mahal nothing at all; the others register as on the game screen.
TEST_F(LandmarkFloorsTest, OnTheWorldMapSomeLandmarksKeepStill) {
    // Sets the static flag for the length of the test and clears it on leaving, also when an
    // assertion ends the test early. A flag left on would change how landmarks register in later
    // tests.
    struct WorldMap {
        WorldMap() { Managers::BuildingOrderManager::flagIsWorldWindow = true; }
        ~WorldMap() { Managers::BuildingOrderManager::flagIsWorldWindow = false; }
    } shown;
    // Each row says whether paths, ramps and bricks are registered. Chichen Itza, index 0, is the
    // counterexample that registers all three.
    struct Case {
        int index;
        bool paths, ramps, bricks;
    } cases[] = {
        {4, false, true, true}, {7, false, false, false}, {9, false, true, true}, {0, true, true, true}};
    for (const Case& c : cases) {
        const Landmark& l = Expected()[static_cast<std::size_t>(c.index)];
        SCOPED_TRACE(l.bricks);
        Restart();
        refs->AddNewWorkerUnits(1); // the manager registers nothing here; the group's entry is made for it
        PlaceLandmark(l);
        const bool anyPaths = !Group().buildingPath.empty();
        EXPECT_EQ(anyPaths, c.paths);
        EXPECT_EQ(!Group().rampsList.empty(), c.ramps);
        // The group list is tested first, because a landmark that registers nothing may leave no
        // entry 0 to read.
        EXPECT_EQ(!gm->bricks.empty() && !gm->bricks[0].listOfBricks.empty(), c.bricks);
    }
}

// Building 5 puts its ramps on working group 0 whatever group its objects script names.
TEST_F(LandmarkFloorsTest, Building5RampsGoToGroupZero) {
    const Landmark& b5 = Expected()[12];
    std::map<std::string, std::vector<int>> lists;
    for (const Row& r : b5.rows) {
        // One piece per list will do, as only the ramps are counted.
        lists[r.list] = {1};
    }
    auto tree = MakeBuilding({b5.bricks, b5.paths, b5.objects}, lists);
    for (auto& child : tree["children"]) {
        if (child["name"] == "Unit0") {
            // The third component is the objects script, following the order in which the scripts
            // are handed to MakeBuilding.
            child["components"][2]["workerGroupIndex"] = 1;
        }
    }
    refs->AddNewWorkerUnits(1); // with the manager's entry, groups 0 and 1 exist
    Place(tree);
    // Forty ramps for forty floors, repeats included: baseRamp alone fills nine of the entries.
    EXPECT_EQ(Group(0).rampsList.size(), 40u);
    EXPECT_TRUE(Group(1).rampsList.empty());
}

} // namespace
