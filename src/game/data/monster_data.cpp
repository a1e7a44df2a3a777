/*
 * Holds the 25 monsters as text and turns them into typed rows on the first call of Instance. Rows
 * are found by position, so Idx, the number in the id and the place in the sheet must agree; a row
 * put in the middle would shift every later monster to another MonsterID. Rarity ties a row to the
 * other tables: ProducedItems has as many entries as the MaxLevel of that rarity in
 * MonsterRarityData, which is 20, 15, 10 or 5. A change to either count, or to a monster's rarity,
 * therefore needs the other to follow.
 */
#include "game/data/monster_data.h"

namespace yumblet {
namespace {

// clang-format off
constexpr Sheet<10> kSheet = {
  {"id",    "Idx", "DisplayName",     "Rarity", "SpawnFactor", "Stage", "StrengthMin", "StrengthMax",
   "Description",
   "ProducedItems"},
  {"Mon0",  "0",   "Skull Mask",      "0",      "100",         "1",     "1",           "6",
   "Fear not of his mask, as underneath is a pair of beautiful blue eyes",
   ("1 shard:blue|2 reg:gold|2 shard:blue|4 reg:gold|3 shard:blue|5 reg:gold|3 shard:blue|8 reg:gold|10 reg:gold|"
    "4 shard:blue|12 reg:gold|15 reg:gold|5 shard:blue|20 reg:gold|6 shard:blue|25 reg:gold|7 shard:blue|"
    "50 reg:gold|8 shard:blue|75 reg:gold")},
  {"Mon1",  "1",   "Cactoos",         "0",      "100",         "1",     "1",           "5.5",
   "Don't worry, touching his thorns won't hurt",
   ("1 shard:green|2 reg:gold|2 shard:green|4 reg:gold|3 shard:green|5 reg:gold|3 shard:green|8 reg:gold|"
    "10 reg:gold|4 shard:green|12 reg:gold|15 reg:gold|5 shard:green|20 reg:gold|6 shard:green|25 reg:gold|"
    "7 shard:green|50 reg:gold|8 shard:green|75 reg:gold")},
  {"Mon2",  "2",   "Baby Egg",        "0",      "100",         "1",     "1",           "7",
   "The egg hatched long ago, but she likes to keep the shell around",
   ("1 shard:yellow|2 reg:gold|2 shard:yellow|4 reg:gold|3 shard:yellow|5 reg:gold|3 shard:yellow|8 reg:gold|"
    "10 reg:gold|4 shard:yellow|12 reg:gold|15 reg:gold|5 shard:yellow|20 reg:gold|6 shard:yellow|25 reg:gold|"
    "7 shard:yellow|50 reg:gold|8 shard:yellow|75 reg:gold")},
  {"Mon3",  "3",   "Shy Plant",       "0",      "100",         "1",     "1",           "4",
   "No one ever saw what's living beneth the paper bag. That's how shy he is",
   ("1 shard:green|2 reg:gold|2 shard:green|4 reg:gold|3 shard:green|5 reg:gold|3 shard:green|8 reg:gold|"
    "10 reg:gold|4 shard:green|12 reg:gold|15 reg:gold|5 shard:green|20 reg:gold|6 shard:green|25 reg:gold|"
    "7 shard:green|50 reg:gold|8 shard:green|75 reg:gold")},
  {"Mon4",  "4",   "Lazy Monsta",     "1",      "100",         "1",     "1",           "8",
   "He's too lazy to move around much, but not that lazy to break free from claws",
   ("2 shard:red|3 shard:red|3 shard:red|4 shard:red|4 shard:red|5 shard:red|5 shard:red|6 shard:red|6 shard:red|"
    "7 shard:red|7 shard:red|8 shard:red|8 shard:red|9 shard:red|10 shard:red")},
  {"Mon5",  "5",   "Blue Blondie",    "0",      "100",         "2",     "1",           "2",
   "Gets super annoyed when his blonde hair is pulled",
   ("5 reg:gold|1 shard:blue|2 shard:blue|7 reg:gold|10 reg:gold|10 reg:gold|3 shard:blue|15 reg:gold|20 reg:gold|"
    "4 shard:blue|5 shard:blue|25 reg:gold|6 shard:blue|30 reg:gold|7 shard:blue|40 reg:gold|7 shard:blue|"
    "50 reg:gold|75 reg:gold|10 shard:blue")},
  {"Mon6",  "6",   "Pinky Piggy",     "0",      "90",          "2",     "1",           "5.5",
   "Who won't fall in love with this cutie pie?",
   ("3 reg:gold|1 shard:purple|2 shard:purple|5 reg:gold|8 reg:gold|10 reg:gold|3 shard:purple|12 reg:gold|"
    "15 reg:gold|4 shard:purple|5 shard:purple|20 reg:gold|6 shard:purple|25 reg:gold|6 shard:purple|30 reg:gold|"
    "6 shard:purple|50 reg:gold|75 reg:gold|10 shard:purple")},
  {"Mon7",  "7",   "Angry Fella",     "1",      "100",         "1",     "1",           "7.5",
   "Short fused, temperamental one tooth fella",
   ("2 shard:red|5 reg:gold|10 reg:gold|15 reg:gold|3 shard:red|20 reg:gold|4 shard:red|25 reg:gold|5 shard:red|"
    "30 reg:gold|6 shard:red|35 reg:gold|7 shard:red|8 shard:red|10 shard:red")},
  {"Mon8",  "8",   "Injured Hand",    "0",      "100",         "2",     "1",           "6.5",
   "Is it a hand with a face? Or a face with a hand?",
   ("2 shard:yellow|5 reg:gold|3 shard:yellow|15 reg:gold|4 shard:yellow|25 reg:gold|5 shard:yellow|40 reg:gold|"
    "6 shard:yellow|50 reg:gold|7 shard:yellow|50 reg:gold|7 shard:yellow|50 reg:gold|8 shard:yellow|50 reg:gold|"
    "9 shard:yellow|50 reg:gold|10 shard:yellow|100 reg:gold")},
  {"Mon9",  "9",   "Phoops",          "0",      "100",         "3",     "1",           "5",
   "Don't judge Phoops by their looks; the happier they are, the richer you can be",
   ("10 reg:gold|15 reg:gold|20 reg:gold|25 reg:gold|30 reg:gold|35 reg:gold|40 reg:gold|45 reg:gold|50 reg:gold|"
    "55 reg:gold|60 reg:gold|65 reg:gold|70 reg:gold|75 reg:gold|80 reg:gold|85 reg:gold|90 reg:gold|95 reg:gold|"
    "100 reg:gold|200 reg:gold")},
  {"Mon10", "10",  "Jelly Fishrooms", "0",      "80",          "3",     "1",           "7.5",
   "A weird mix of Jelly, Fish and Mushrooms, which can fly!",
   ("1 shard:red|3 reg:gold|2 shard:red|5 reg:gold|10 reg:gold|15 reg:gold|3 shard:red|20 reg:gold|30 reg:gold|"
    "40 reg:gold|3 shard:red|50 reg:gold|3 shard:red|60 reg:gold|3 shard:red|70 reg:gold|4 shard:red|75 reg:gold|"
    "5 shard:red|100 reg:gold")},
  {"Mon11", "11",  "Pretty Bride",    "1",      "100",         "2",     "4",           "10",
   "Where is the groom? Will he ever come? Or is she running away from an arranged marriage?",
   ("2 shard:purple|5 reg:gold|10 reg:gold|3 shard:purple|4 shard:purple|15 reg:gold|5 shard:purple|20 reg:gold|"
    "6 shard:purple|25 reg:gold|7 shard:purple|30 reg:gold|8 shard:purple|40 reg:gold|10 shard:purple")},
  {"Mon12", "12",  "Invisighost",     "2",      "100",         "1",     "5",           "10",
   "Can you catch a ghost? Peek-a-BOO!",
   ("3 shard:purple|4 shard:green|5 shard:blue|6 shard:red|7 shard:yellow|8 shard:blue|9 shard:green|"
    "10 shard:purple|11 shard:red|12 shard:yellow")},
  {"Mon13", "13",  "Floating Squid",  "1",      "40",          "1",     "1",           "7",
   "He's bored of swimming, so he meditated for so long he's now able to float in the air",
   ("2 shard:purple|2 shard:yellow|2 shard:green|2 shard:blue|2 shard:red|5 shard:blue|5 shard:green|"
    "5 shard:purple|5 shard:red|5 shard:yellow|8 shard:yellow|8 shard:red|8 shard:green|8 shard:blue|8 shard:purple")},
  {"Mon14", "14",  "Flowerfly",       "1",      "50",          "2",     "5",           "10",
   "She's what happens when flower meets butterfly. Isn't she a beaut?",
   ("2 shard:blue|3 shard:blue|3 shard:blue|4 shard:blue|5 shard:blue|5 shard:yellow|5 shard:green|5 shard:green|"
    "5 shard:purple|5 shard:blue|10 shard:yellow|10 shard:purple|10 shard:green|10 shard:blue|15 shard:yellow")},
  {"Mon15", "15",  "Crystal Head",    "2",      "30",          "2",     "3",           "9.5",
   "If you care for him, he might give you some of his hair. Understood? *wink*",
   ("3 shard:red|1 reg:diamond|4 shard:red|2 reg:diamond|5 shard:red|3 reg:diamond|6 shard:red|4 reg:diamond|"
    "7 shard:red|5 reg:diamond")},
  {"Mon16", "16",  "Dashy",           "2",      "100",         "3",     "5",           "13",
   "He can't jump or fly like the cool kids, but his dash is quick!",
   ("3 shard:purple|30 reg:gold|40 reg:gold|50 reg:gold|5 shard:purple|60 reg:gold|10 shard:purple|75 reg:gold|"
    "15 shard:purple|3 reg:diamond")},
  {"Mon17", "17",  "Shelley Crab",    "1",      "100",         "3",     "2",           "10",
   "When you see this creature, you know you're near a water source",
   ("2 shard:red|20 reg:gold|2 shard:red|25 reg:gold|3 shard:red|30 reg:gold|4 shard:red|40 reg:gold|5 shard:red|"
    "50 reg:gold|6 shard:red|75 reg:gold|7 shard:red|100 reg:gold|8 shard:red")},
  {"Mon18", "18",  "Lonely Stone",    "2",      "100",         "1",     "3",           "7",
   "He used to be the guardian around. He's sad and grumpy since he lost his job",
   ("3 shard:green|25 reg:gold|5 shard:green|30 reg:gold|8 shard:purple|35 reg:gold|10 shard:green|50 reg:gold|"
    "75 reg:gold|5 reg:diamond")},
  {"Mon19", "19",  "Stormy Cloud",    "3",      "100",         "1",     "6",           "15",
   "Aim accurately to catch him or he will teleport! POOF!!",
   "5 shard:blue|50 reg:gold|5 reg:diamond|100 reg:gold|10 reg:diamond"},
  {"Mon20", "20",  "Frogfish",        "2",      "100",         "2",     "1",           "10",
   "Once upon a time, a frog meets a fish...",
   ("3 shard:blue|30 reg:gold|40 reg:gold|50 reg:gold|5 shard:blue|60 reg:gold|8 shard:blue|75 reg:gold|"
    "10 shard:blue|4 reg:diamond")},
  {"Mon21", "21",  "Ice Treem",       "0",      "50",          "1",     "1",           "6.5",
   "This tree looks so sweet and savory!",
   ("1 shard:green|2 reg:gold|2 shard:green|4 reg:gold|3 shard:green|5 reg:gold|3 shard:green|8 reg:gold|"
    "10 reg:gold|4 shard:green|12 reg:gold|15 reg:gold|5 shard:green|20 reg:gold|6 shard:green|25 reg:gold|"
    "7 shard:green|50 reg:gold|8 shard:green|75 reg:gold")},
  {"Mon22", "22",  "Leevy",           "0",      "20",          "1",     "2",           "7.5",
   "100 style points for her amazing hair style made from 100% natural stuff!",
   ("1 shard:green|2 reg:gold|2 shard:green|4 reg:gold|3 shard:green|5 reg:gold|3 shard:green|8 reg:gold|"
    "10 reg:gold|4 shard:green|12 reg:gold|15 reg:gold|5 shard:green|20 reg:gold|6 shard:green|25 reg:gold|"
    "7 shard:green|50 reg:gold|8 shard:green|75 reg:gold")},
  {"Mon23", "23",  "Wimpy",           "0",      "90",          "1",     "1",           "6",
   "You can see through his body, but not his mind",
   ("1 shard:yellow|2 reg:gold|2 shard:yellow|4 reg:gold|3 shard:yellow|5 reg:gold|3 shard:yellow|8 reg:gold|"
    "10 reg:gold|4 shard:yellow|12 reg:gold|15 reg:gold|5 shard:yellow|20 reg:gold|6 shard:yellow|25 reg:gold|"
    "7 shard:yellow|50 reg:gold|8 shard:yellow|75 reg:gold")},
  {"Mon24", "24",  "Minty Elf",       "2",      "30",          "1",     "4",           "10",
   "Unmistakably, the most adorable elf ever",
   ("3 shard:purple|30 reg:gold|4 shard:purple|50 reg:gold|5 shard:purple|60 reg:gold|8 shard:purple|75 reg:gold|"
    "10 shard:purple|5 reg:diamond")},
};
// clang-format on

}  // namespace

// SpawnFactor is a weight and not a percentage, and it counts only against rows of the same stage
// and rarity. In stage 1 the monsters of rarity 2 are Mon12, Mon18 and Mon24 with 100, 100 and 30,
// so Mon24 has 30 of 230, about 13 percent. Mon16 is alone in its stage and rarity, so its 100 has
// no rival there and another positive weight would leave its share the same. A new row lowers the
// share of its whole group. Rarity 3 occurs only in stage 1, with Mon19.
const MonsterData& MonsterData::Instance() {
  // Builds the table once, on the first call, even if several threads arrive together.
  // ProducedItems is split at "|", and the compiler joins neighbouring literals with nothing
  // between them, so a literal that another one follows must end in "|"; otherwise "10 reg:gold"
  // and "4 shard:blue" would fuse into one text. The order of the items is the order in which
  // levels unlock them: Mon0 at level 3 can drop "1 shard:blue", "2 reg:gold" or "2 shard:blue".
  // The strengths may have fractions, such as "5.5", but in a whole-number column like SpawnFactor
  // such a text would be logged and read as 0.
  static const MonsterData table{Table(kSheet)};
  // The table lives until the program ends, so callers may keep the reference and pointers to its
  // rows. It is const and shared by all of them, so a reader that wants another order has to sort
  // a copy, where a row's place no longer tells its MonsterID and Idx does.
  return table;
}

}  // namespace yumblet
