"""The designs added to each garment list after its first ones, by letter."""

import bottoms_range
import coats_range
import legwear_range
import tops_range

LATER = {
    "H": tops_range.STILL,
    "I": bottoms_range.SKIRTS,
    "J": bottoms_range.TROUSERS,
    "K": coats_range.STILL,
    "L": legwear_range.SOCKS,
    "M": legwear_range.SHOES,
}
