#include "common/klasy_drewna.h"

#include <array>

namespace qd6 {

namespace {

// EN 338 for the solid classes, EN 14080 for the homogeneous glued laminated
// classes, the Polish timber code for GL24..GL40 (whose mean density is
// taken equal to the characteristic one, as that code gives one density).
const std::array<TKlasaDrewna, LiczbaKlasDrewna> kKlasy = {{
    {"C14", 14, 8, 16, 3.0, 7, 4.7, 0.44, 290, 350},
    {"C16", 16, 10, 17, 3.2, 8, 5.4, 0.50, 310, 370},
    {"C18", 18, 11, 18, 3.4, 9, 6.0, 0.56, 320, 380},
    {"C20", 20, 12, 19, 3.6, 9.5, 6.4, 0.59, 330, 390},
    {"C22", 22, 13, 20, 3.8, 10, 6.7, 0.63, 340, 410},
    {"C24", 24, 14, 21, 4.0, 11, 7.4, 0.69, 350, 420},
    {"C27", 27, 16, 22, 4.0, 11.5, 7.7, 0.72, 370, 450},
    {"C30", 30, 18, 23, 4.0, 12, 8.0, 0.75, 380, 460},
    {"C35", 35, 21, 25, 4.0, 13, 8.7, 0.81, 400, 480},
    {"C40", 40, 24, 26, 4.0, 14, 9.4, 0.88, 420, 500},
    {"C45", 45, 27, 27, 4.0, 15, 10.0, 0.94, 440, 520},
    {"C50", 50, 30, 29, 4.0, 16, 10.7, 1.00, 460, 550},
    {"D18", 18, 11, 18, 3.4, 9.5, 8.0, 0.59, 475, 570},
    {"D24", 24, 14, 21, 4.0, 10, 8.5, 0.62, 485, 580},
    {"D30", 30, 18, 23, 4.0, 11, 9.2, 0.69, 530, 640},
    {"D35", 35, 21, 25, 4.0, 12, 10.1, 0.75, 540, 650},
    {"D40", 40, 24, 26, 4.0, 13, 10.9, 0.81, 550, 660},
    {"D50", 50, 30, 29, 4.0, 14, 11.8, 0.88, 620, 750},
    {"D60", 60, 36, 32, 4.5, 17, 14.3, 1.06, 700, 840},
    {"D70", 70, 42, 34, 5.0, 20, 16.8, 1.25, 900, 1080},
    {"GL24", 24, 14, 21, 2.5, 11, 7.4, 0.69, 350, 350},
    {"GL30", 30, 18, 23, 3.0, 12, 8.0, 0.75, 380, 380},
    {"GL35", 35, 21, 25, 3.4, 13, 8.7, 0.81, 400, 400},
    {"GL40", 40, 24, 26, 3.8, 14, 9.4, 0.88, 420, 420},
    {"GL20h", 20, 16, 20, 3.5, 8.4, 7.0, 0.65, 340, 370},
    {"GL22h", 22, 17.6, 22, 3.5, 10.5, 8.8, 0.65, 370, 410},
    {"GL24h", 24, 19.2, 24, 3.5, 11.5, 9.6, 0.65, 385, 420},
    {"GL26h", 26, 20.8, 26, 3.5, 12.1, 10.1, 0.65, 405, 445},
    {"GL28h", 28, 22.3, 28, 3.5, 12.6, 10.5, 0.65, 425, 460},
    {"GL30h", 30, 24, 30, 3.5, 13.6, 11.3, 0.65, 430, 480},
    {"GL32h", 32, 25.6, 32, 3.5, 14.2, 11.8, 0.65, 440, 490},
}};

}  // namespace

const TKlasaDrewna* KlasaDrewna(int k) {
  if (k < 1 || k > LiczbaKlasDrewna) return nullptr;
  return &kKlasy[static_cast<std::size_t>(k - 1)];
}

std::uint8_t KodKlasyDrewna(std::string_view nazwa) {
  for (std::size_t i = 0; i < kKlasy.size(); ++i)
    if (nazwa == kKlasy[i].Nazwa) return static_cast<std::uint8_t>(i + 1);
  return 0;
}

std::vector<std::string> NazwyKlasDrewna() {
  std::vector<std::string> n;
  for (const auto& k : kKlasy) n.push_back(k.Nazwa);
  return n;
}

}  // namespace qd6
