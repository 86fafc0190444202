package org.example.shapes;

import java.util.List;

/**
 * Documentation over
 * several lines with a * star.
 */
public final class Shapes<T> implements Comparable<T> {
    /* a block comment */ private static int count = 0x1F + 017 + 1_000;
    /**/ protected double area = .5 + 1.0e-3 + 2.5f + 3d + 10L;
    // a line comment /* not a block */
    private String name = "say \"hi\" \\";
    private char c = '\'', d = '"', e = 'x';
    private String bad = "unterminated
    @Override
    public boolean equals(Object o) { return o == this && !(count % 2 != 0) || a ^ b; }
    /* block that goes
       on and on
       and ends */ int x = 1 >>> 2;
    /** doc */ int y = a ? b : c;
    int z = #invalid + $dollar + naïve; // still a comment
    String s = "a" + 'b' + 1.5.3 + 1..2;
    Int Class WHILE nullx _null null1 $null
    /** doc without end
}
