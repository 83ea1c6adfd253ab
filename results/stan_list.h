#pragma once
// What the results program keeps of its lists for the whole run: the list
// profiles of the picked-place lists, the list under way and the places
// picked for it, the numbering mode of lists and drawing, and the state of
// the line printer that every text print continues (lines on the open
// page, the print job, the description typed for prints).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qd6::wyniki {

// The profile of one list kind: which components the list carries and at
// which places along the bars the values are taken. All clear at start.
struct TProfilListy {
  std::array<bool, 6> Skladowe{};  // fields 1..6: components shown
  double OdlegloscOdWezla = 0;     // 7: bar-end values this far from the node, m
  double Rozstaw = 0;              // 8: spacing of intermediate points, m
  bool Pole9 = false;              // 9: bars: intermediate points; reactions: line supports per metre
  bool Pole10 = false;             // 10: bars: the middle of each bar; reactions: the sums lines
  bool Pole11 = false;             // 11: values in node coordinate systems
  bool Pole12 = false;             // 12: bars: the extreme with its accompanying values
  std::uint8_t Pole13 = 0;         // 13: 2 = the distance column
};

// The lists of picked places a list command can start.
enum class RodzajListy : std::uint8_t { Brak, Przemieszczenia, SilyPretow, Reakcje, Momenty };

struct TStanList {
  TProfilListy ProfilUgiec, ProfilSil, ProfilReakcji;
  // The list whose places are being picked; Brak when none.
  RodzajListy TrwaLista = RodzajListy::Brak;
  bool ZProfilu = false;             // the list takes its kind's profile ("M" was down)
  // The window being dragged (left, top, right, bottom; pixels).
  std::array<std::int32_t, 4> ProstokatWyboru{};
  bool CiagnieOkno = false;
  // Own model numbers (true) or consecutive numbers in lists and drawing.
  bool NumeracjaWlasna = true;
  bool OknoListyOtwarte = false;
  // ---- the line printer ----
  std::int32_t LiczbaLiniiWBuforze = 0;  // lines printed on the open page
  bool NowyDokumentDruku = true;         // the next page begins a new job
  bool StronaZakonczona = false;         // the next line begins a new page of the job
  double PikseleNaMm = 0;                // printer pixels per mm of the job
  std::string OpisWydruku;
  // 0 screen, 1 a list printed, saved or copied, 2 a picture on a page.
  std::uint8_t TrybWyjscia = 0;
};

}  // namespace qd6::wyniki
