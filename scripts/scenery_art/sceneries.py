"""The sceneries, in the order the highest chip level reaches them."""
from . import (assembly_line, city_tower, data_center, factory, garage, lab, mars_colony, moon_base,
               orbital_station, repair_shop, star_forge, workshop)

SCENERIES = [place.SCENERY for place in (garage, workshop, repair_shop, assembly_line, lab, factory,
                                         data_center, city_tower, orbital_station, moon_base, mars_colony,
                                         star_forge)]
