module demo
  implicit none
contains
  subroutine greet(who)
    character(len=*), intent(in) :: who
    print *, "Hello, "//who//"!"   ! concatenation
  end subroutine greet
end module demo
