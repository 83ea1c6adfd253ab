#pragma once
// The record type of each bound model file, tied to the file so that a
// reader or writer cannot take the wrong type, and checked at compile time
// against the record size of the binding table.
//
//   std::vector<TWezel> w;
//   CzytajPlik<&PlikiZadania::WEZ>(zadanie.Pliki, w);
#include <string_view>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"
#include "common/zadanie_pliki.h"

namespace qd6 {

// The record size of a file in the binding table, 0 for an unknown extension.
constexpr std::size_t RozmiarRekorduPliku(std::string_view ext) {
#define QD6_ROZMIAR_PLIKU(e, s) \
  if (ext == #e) return s;
  QD6_PLIKI_ZADANIA(QD6_ROZMIAR_PLIKU)
#undef QD6_ROZMIAR_PLIKU
  return 0;
}

template <PlikZadania PlikiZadania::*P>
struct RekordPliku;

#define QD6_REKORD_PLIKU(EXT, T)                                  \
  template <>                                                     \
  struct RekordPliku<&PlikiZadania::EXT> {                        \
    using Typ = T;                                                \
  };                                                              \
  static_assert(sizeof(T) == RozmiarRekorduPliku(#EXT), "record size of ." #EXT)

QD6_REKORD_PLIKU(WSP, TWspolczynnik);
QD6_REKORD_PLIKU(IMP, TImperfekcjaWezla);
QD6_REKORD_PLIKU(GRP, TNazwaGrupy);
QD6_REKORD_PLIKU(OSP, TOsKonstrukcyjna);
QD6_REKORD_PLIKU(OGL, TNaglowekZadania);
QD6_REKORD_PLIKU(CAD, TLiniaCAD);
QD6_REKORD_PLIKU(WEZ, TWezel);
QD6_REKORD_PLIKU(KIE, TWektorOdniesienia);
QD6_REKORD_PLIKU(KIZ, TWektorOdniesienia);
QD6_REKORD_PLIKU(KIW, TUkladWezla);
QD6_REKORD_PLIKU(KIG, TUkladPomocniczy);
QD6_REKORD_PLIKU(BEL, TPret);
QD6_REKORD_PLIKU(PLY, TElementPlaski);
QD6_REKORD_PLIKU(BLP, TBelkaWPlycie);
QD6_REKORD_PLIKU(MAT, TMaterial);
QD6_REKORD_PLIKU(MAP, TMaterialPowloki);
QD6_REKORD_PLIKU(GRU, TGrubosc);
QD6_REKORD_PLIKU(GRW, TGruboscZebrowana);
QD6_REKORD_PLIKU(TYP, TTypPodpory);
QD6_REKORD_PLIKU(POD, TPodpora);
QD6_REKORD_PLIKU(PTX, TOpisPodpory);
QD6_REKORD_PLIKU(NPD, TPodporaNieliniowa);
QD6_REKORD_PLIKU(ZPD, TZmianaPodporyNieliniowej);
QD6_REKORD_PLIKU(SLU, TSilaZTekstu);
QD6_REKORD_PLIKU(TGR, TPodloze);
QD6_REKORD_PLIKU(EGR, TPodlozeElementu);
QD6_REKORD_PLIKU(WIE, TZwolnienieStopni);
QD6_REKORD_PLIKU(ZAL, TZaleznoscWezlow);
QD6_REKORD_PLIKU(PRZ, TPrzekroj);
QD6_REKORD_PLIKU(TYG, TTypPrzegubu);
QD6_REKORD_PLIKU(KON, TKoniecPreta);
QD6_REKORD_PLIKU(PGP, TPrzegubLiniowy);
QD6_REKORD_PLIKU(PGO, TPrzegubObiektowy);
QD6_REKORD_PLIKU(MAS, TMasa);
QD6_REKORD_PLIKU(MAW, TMnoznikMasy);
QD6_REKORD_PLIKU(WAR, TSchematObciazen);
QD6_REKORD_PLIKU(AEN, TWspolczynnikiEN);
QD6_REKORD_PLIKU(DRU, TObcDrogowe);
QD6_REKORD_PLIKU(SRU, TSilaRuchoma);
QD6_REKORD_PLIKU(SPR, TSilaPola);
QD6_REKORD_PLIKU(SKU, TSilaSkupiona);
QD6_REKORD_PLIKU(TYL, TTypLinii);
QD6_REKORD_PLIKU(LIB, TObcLiniowe);
QD6_REKORD_PLIKU(LIS, TObcLiniowe);
QD6_REKORD_PLIKU(LIP, TObcLiniowe);
QD6_REKORD_PLIKU(TYC, TTypObcCiaglego);
QD6_REKORD_PLIKU(CIS, TCisnienie);
QD6_REKORD_PLIKU(LIC, TObcLiniowe);
QD6_REKORD_PLIKU(TEM, TTemperatura);
QD6_REKORD_PLIKU(TEN, TTemperatura);
QD6_REKORD_PLIKU(TEO, TTemperatura);
QD6_REKORD_PLIKU(TEW, TTemperaturaStara);
QD6_REKORD_PLIKU(TEB, TTemperatura);
QD6_REKORD_PLIKU(TEP, TTemperatura);
QD6_REKORD_PLIKU(SKB, TSkurcz);
QD6_REKORD_PLIKU(SKP, TSkurcz);
QD6_REKORD_PLIKU(MON, TNaciag);
QD6_REKORD_PLIKU(PRW, TPrzemieszczenieWymuszone);
QD6_REKORD_PLIKU(ZMM, TZmianaMaterialuWSchemacie);
QD6_REKORD_PLIKU(ZMB, TZmianaWSchemacie);
QD6_REKORD_PLIKU(ZMC, TZmianaWSchemacie);
QD6_REKORD_PLIKU(ZME, TZmianaWSchemacie);
QD6_REKORD_PLIKU(ZMG, TZmianaWSchemacie);
QD6_REKORD_PLIKU(ZMP, TZmianaPodporWSchemacie);
QD6_REKORD_PLIKU(ZBT, TZbrojeniePlyty);
QD6_REKORD_PLIKU(ZBP, TZbrojeniePlyty);
QD6_REKORD_PLIKU(ZB3, TZbrojeniePowloki);

#undef QD6_REKORD_PLIKU

// Every whole record of the file (none when it is missing); false when the
// file is damaged (the whole records are kept).
template <PlikZadania PlikiZadania::*P>
[[nodiscard]] bool CzytajPlik(const PlikiZadania& pliki, std::vector<typename RekordPliku<P>::Typ>& rekordy) {
  return CzytajRekordy(pliki.*P, rekordy);
}

// Rewrites the whole file; a file left without records is erased.
template <PlikZadania PlikiZadania::*P>
StanPliku ZapiszPlik(const PlikiZadania& pliki, const std::vector<typename RekordPliku<P>::Typ>& rekordy) {
  return ZapiszLubUsun(pliki.*P, rekordy);
}

}  // namespace qd6
