#!/usr/bin/perl -w
# Every token start of the scanner, line by line (nothing carries over between lines).
use strict;
use vars qw($count %seen @names);
require "config.pl";
do 'local.pl';

my ($a, $b) = (0x1F, 1_000);
$count = 3.14 + .5 - 1e-5;
my @range = (1..10, 0...2);
$a .= $b . "x" . $h.key;
$seen{$_}++ foreach @ARGV;
print STDERR "usage: $0 <file>\n" unless @ARGV;
if ($a eq $b or $a ne $c and not $d) { warn "same\n"; }
If EQ Print;
$x = $a <=> $b; $y **= 2; $z ||= $w && $v;
$line =~ s/\s+$//; $r !~ /x/;
$ref->{key} = \@list; $pkg::name = 1;
$_ = $ENV{HOME}; $^W = 1; $; = ':'; $, = ' ';
%h = (); $n %= 2; $s x= 3; $t = $s x 3;
$str = "escaped \"quote\" inside"; $q = 'no \'escape';
$u = "unclosed
@INC; %INC; $PROCESS_ID; $INPUT_RECORD_SEPARATOR; $WARNING2;
`date`; $bad = "é";
<<EOF;
=pod
sub greet { local $| = 1; return wantarray ? @_ : $_[0]; }
%
x
