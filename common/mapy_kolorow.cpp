#include "common/mapy_kolorow.h"

#include "platform/pliki.h"

namespace qd6 {

const SkalaKolorow& SkalaWbudowana() {
  static const SkalaKolorow s = {{{0, 0, 0},       {150, 255, 255}, {0, 229, 255}, {0, 198, 255}, {0, 177, 255},
                                  {0, 146, 255},   {0, 107, 255},   {0, 59, 255},  {0, 0, 225},   {0, 0, 183},
                                  {0, 0, 109},     {136, 0, 0},     {175, 0, 0},   {201, 0, 0},   {229, 0, 0},
                                  {255, 60, 0},    {255, 101, 0},   {255, 133, 0}, {255, 169, 0}, {255, 210, 0},
                                  {255, 255, 0}}};
  return s;
}

const std::array<KolorRGB, 25>& KoloryDialoguPalety() {
  static const std::array<KolorRGB, 25> k = {{{150, 255, 255}, {0, 198, 255},   {0, 146, 255},   {0, 59, 155},
                                              {0, 0, 183},     {181, 255, 181}, {81, 255, 81},   {0, 204, 0},
                                              {0, 130, 0},     {0, 60, 0},      {255, 255, 191}, {255, 255, 128},
                                              {255, 255, 0},   {221, 221, 0},   {191, 191, 0},   {255, 169, 0},
                                              {255, 101, 0},   {229, 0, 0},     {175, 0, 0},     {136, 0, 0},
                                              {254, 180, 254}, {253, 104, 253}, {252, 14, 252},  {172, 2, 172},
                                              {105, 1, 105}}};
  return k;
}

bool CzytajPlikSkali(const std::string& sciezka, SkalaKolorow& skala) {
  std::string dane;
  if (!platform::ReadWholeFile(sciezka, dane) || dane.size() < 60) return false;
  const auto* b = reinterpret_cast<const unsigned char*>(dane.data());
  for (int k = 1; k <= 20; ++k) skala[21 - k] = {b[3 * (k - 1)], b[3 * (k - 1) + 1], b[3 * (k - 1) + 2]};
  return true;
}

bool ZapiszPlikSkali(const std::string& sciezka, const SkalaKolorow& skala) {
  std::string dane;
  for (int k = 1; k <= 20; ++k) {
    const KolorRGB& c = skala[21 - k];
    dane.push_back(static_cast<char>(c.R));
    dane.push_back(static_cast<char>(c.G));
    dane.push_back(static_cast<char>(c.B));
  }
  return platform::WriteFileAtomically(sciezka, dane);
}

}  // namespace qd6
