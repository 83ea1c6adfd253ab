#pragma once
// What the results program keeps of its lists for the whole run: the list
// profiles of the picked-place lists, the list under way and the places
// picked for it, the numbering mode of lists and drawing, and the state of
// the line printer that every text print continues (lines on the open
// page, the print job, the description typed for prints).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "results/stan_rysunku.h"

namespace qd6::wyniki {

// One node picked along a line of the segment resultant: the line's first
// and last node and the node.
struct TWezelOdcinka {
  std::int32_t Pierwszy = 0, Ostatni = 0, Wezel = 0;
};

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

// The kept choices of one read-out kind, as its read-out dialog leaves
// them: 25 one-byte fields (field n at byte n - 1; 1-6 the components, 12
// the mode, 14 the full list, 15 the envelope components, 16, 18, 19, 22
// and 25 the switches of the kind), the distance from the node in metres
// at byte 32 and an angle in degrees at byte 40. All zero at start and kept
// for the whole run; never written to a file.
struct TOpcjeOdczytu {
  std::array<std::uint8_t, 25> Pola{};
  std::array<std::uint8_t, 7> Zapas{};
  double Odleglosc = 0;
  double Kat = 0;
  std::uint8_t& Pole(int n) { return Pola[n - 1]; }
  std::uint8_t Pole(int n) const { return Pola[n - 1]; }
  bool SaSkladowe() const {
    for (int k = 0; k < 6; ++k)
      if (Pola[k]) return true;
    return false;
  }
};
static_assert(sizeof(TOpcjeOdczytu) == 48);
static_assert(offsetof(TOpcjeOdczytu, Odleglosc) == 32 && offsetof(TOpcjeOdczytu, Kat) == 40);

// The read-outs whose places a pick is collecting.
// SilyPretow and NaprezeniaPretow read bar forces and bar stresses at
// picked nodes or at a clicked place of a bar; Nosnosci the steel or timber
// capacities at the same places.
enum class RodzajOdczytuWezlow : std::uint8_t { Brak, Ugiecia, Reakcje, SilyPretow, NaprezeniaPretow, Nosnosci };

// The lists of picked places a list command can start.
// Momenty and SilyTarczowe list plane elements: plate moments and membrane
// forces.
// NaprezeniaPretow lists the normal and shear stresses of bars at the
// places the bar-force list takes; SilyPoprzeczne the transverse forces (or
// their shear stresses) of picked plane elements; Odpory the subgrade
// reactions under picked plane elements; NaprezeniaPlaskie the stresses of
// picked plane elements.
// The RC member whose design report the summary window shows: a beam in a
// plate, a column, or any other bar place.
enum class RaportPretaZelbetowego : std::uint8_t { Brak, BelkaWPlycie, Slup, Pret };

enum class RodzajListy : std::uint8_t {
  Brak,
  Przemieszczenia,
  SilyPretow,
  Reakcje,
  Momenty,
  SilyTarczowe,
  NaprezeniaPretow,
  SilyPoprzeczne,
  Odpory,
  NaprezeniaPlaskie,
  Odksztalcenia,
  Nosnosci,  // the capacity list of the steel and timber design along a chain of bars
  Grunt      // the soil stresses or settlements at picked nodes of the soil grid
};

struct TStanList {
  TProfilListy ProfilUgiec, ProfilSil, ProfilNaprezen, ProfilReakcji;
  TProfilListy ProfilNosnosci;  // the capacity list of the design layers
  TOpcjeOdczytu OpcjeOdczytuUgiec, OpcjeOdczytuSil, OpcjeOdczytuNaprezenPretow, OpcjeOdczytuReakcji;
  // The plate moment read-out: its choices and its pick of elements.
  TOpcjeOdczytu OpcjeOdczytuMomentow;
  bool TrwaOdczytMomentow = false;
  // The reinforcement read-out of the RC design: its pick of elements.
  bool TrwaOdczytZbrojenia = false;
  // The window pick of the elements of a new RC design place.
  bool TrwaWyborMiejscaZbrojenia = false;
  // A pick of elements for own bars, or for the removal of provided bars.
  bool TrwaWyborWlasnegoZbrojenia = false, TrwaUsuwanieWlasnegoZbrojenia = false;
  bool TrwaDozbrojenieStref = false;  // the pick of overloaded zones to reinforce
  bool TrwaOdczytNaprezenWOsi = false;  // the read-out of the typed in-plane stresses at picked elements
  bool TrwaZadawanieNaprezen = false;  // the pick of shell elements given in-plane stresses
  // The options of the transverse-force list: fields 1, 2 the components
  // qx, qy; 3 their shear stresses instead; 16 the envelope's minimum lines.
  TOpcjeOdczytu OpcjeListyPoprzecznych;
  // The options of the subgrade list: fields 1 to 3 the components, 16 the
  // envelope's maxima and minima together.
  TOpcjeOdczytu OpcjeListyOdporow;
  // The options of the surface stress list: fields 1 to 8 the components
  // (x, y, z, xy, the principal pair, its angle, the greatest shear).
  TOpcjeOdczytu OpcjeListyNaprezen;
  // The read-out whose places are being picked; Brak when none.
  RodzajOdczytuWezlow TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  // The main window's "M" was down when the read-out began: the labels take
  // the kind's kept choices, else those of the component menus.
  bool PelneMenu = false;
  // The list whose places are being picked; Brak when none.
  RodzajListy TrwaLista = RodzajListy::Brak;
  // The list of a deflection sag is open: in plane-element models the
  // picture marks the span's picked points meanwhile.
  bool ListaStrzalki = false;
  bool ZProfilu = false;             // the list takes its kind's profile ("M" was down)
  // The bars of the last list of bar forces or stresses and whether a
  // window picked them: "Stara lista" lists them again.
  std::vector<std::int32_t> OstatniePrety;
  bool OstatnieOknem = false;
  // The nodes of the last displacement list, and the supports of the last
  // reaction list, with whether a window picked them: the "Stara lista" of
  // the deflection and of the reaction menu lists them again.
  std::vector<std::int32_t> OstatnieWezly, OstatniePodpory;
  bool OstatnieWezlyOknem = false, OstatniePodporyOknem = false;
  // The places of the last subgrade list, for the subgrade menu's
  // "Stara lista".
  std::vector<std::int32_t> OstatnieOdpory;
  bool OstatnieOdporyOknem = false;
  // The grid nodes of the last soil list, for the soil menu's "Stara
  // lista"; dropped whenever a new soil grid is built.
  std::vector<std::int32_t> OstatnieWezlyGruntu;
  // The places of the last list of each plane-element result (moments,
  // membrane and transverse forces, surface stresses, strains), for their
  // menus' "Stara lista": the elements, or the nodes of a transverse list
  // taken at nodes.
  struct TOstatnieMiejsca {
    std::vector<std::int32_t> Miejsca;
    bool Oknem = false;
    bool Wezly = false;
  };
  std::map<RodzajListy, TOstatnieMiejsca> OstatnieMiejscaPlaskie;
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
  // "Rysunek" of the print description: the picture printed with the list;
  // "Tylko model": that picture without results.
  bool DrukujRysunekZListe = false;
  bool RysunekTylkoModel = false;
  // The cracked-plate deflection data are printed: the description offers
  // "Rysunek modelu" alone, the model printed with the data.
  bool DrukDanychUgiec = false;
  // 0 screen, 1 a list printed, saved or copied, 2 a picture on a page.
  std::uint8_t TrybWyjscia = 0;
  // The OK handler of the summary window while one is open (empty while
  // none is): the steel design results window closes it on "Wróć".
  std::function<void()> ZamknijZestawienie;
  // What the summary window shows, set by the opener of its report: the
  // crack summary, the strip-method deflection, the punching check and the
  // fire-conditions table (the steel, timber and RC summary modes are in
  // their design states).
  bool TrybListyRys = false, TrybListyPasma = false, TrybPrzebicia = false, TrybPozarowy = false;
  // The report of an RC bar design, and the forces in a strip or beam.
  RaportPretaZelbetowego ZelbetPreta = RaportPretaZelbetowego::Brak;
  bool TrybSilWPasmie = false;
  // The designs saved in the documentation file of the steel or timber
  // design mode: counted when the mode is entered, raised by each save of
  // the summary window, so that it numbers the design just saved.
  std::int32_t ZapisaneWymiarowania = 0;
  // The read-outs of membrane forces, transverse forces, surface stresses
  // and strains: the choices their dialogs (TFormOdczytTna, TFormOdczytSig,
  // TFormOdczytEps) keep and the labels read, the options of the strain
  // list, and the kind of place a pick of elements collects (none while no
  // pick is under way); the
  // transverse-force and stress lists keep theirs above.
  TOpcjeOdczytu OpcjeOdczytuTarczowych, OpcjeOdczytuPoprzecznych, OpcjeOdczytuNaprezenPlaskich, OpcjeOdczytuOdksztalcen,
      OpcjeListyOdksztalcen;
  // The subgrade read-out's choices (TFormOdczytO): fields 1 to 3 the
  // components, 14 the full list, 15 the envelope's components, 24 both
  // extremes.
  TOpcjeOdczytu OpcjeOdczytuOdporu;
  std::optional<RodzajMiejsca> TrwaOdczytPowierzchni;
  // The component choice of the moment, membrane-force, transverse-force
  // and surface-stress read-outs last made while "M" was up.
  TOpcjeOdczytu ZapamietaneSkladoweMomentow, ZapamietaneSkladoweTarczowe, ZapamietaneSkladowePoprzeczne,
      ZapamietaneSkladoweNaprezen;
  // The options of the plate moment and membrane force lists
  // (TFormOdczytMom in its list form): fields 1 to 6 the columns, 14 the
  // distance column, 24 (moments) or 16 (membrane forces) the envelope's
  // minimum lines, the angle of turned axes in degrees.
  TOpcjeOdczytu OpcjeListyMomentow, OpcjeListySilTarczowych;
  // The nodes of every line picked for the segment resultant.
  std::vector<TWezelOdcinka> OdcinkiWypadkowych;
  // The folder the last force file went to.
  std::string FolderPlikowSil;
  // The compliance list of elastic supports while it is open: per entry
  // its point number written on the picture, its node (numbered as in the
  // task files) and the compliance, the reciprocal of its reaction.
  struct TPodatnoscPodpory {
    std::int32_t Punkt = 0;
    std::int32_t Wezel = 0;
    double Podatnosc = 0;
  };
  std::vector<TPodatnoscPodpory> PodatnosciPodpor;
};

}  // namespace qd6::wyniki
